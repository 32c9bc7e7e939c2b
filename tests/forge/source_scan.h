#pragma once

// Finds, in the game's C++ sources, the asset names it quotes and the texture rectangles it cuts
// next to a picture name, so the asset checks can hold the code to the manifest.

#include <string>
#include <vector>

namespace dd::forge {

struct Manifest;

struct QuotedName {
  std::string name;
  int line = 0;
};

// Every string literal that names an asset file (.png, .wav, .mp3, .ogg, .ttf).
std::vector<QuotedName> FindAssetNames(const std::string& source);

// True when the quoted name is a listed asset, or, for a printf-style pattern such as
// "img_monster_lv%02d.png", when some listed asset matches it.
bool NameIsListed(const std::string& quoted, const Manifest& manifest);

struct CutRect {
  std::string picture;
  double x = 0, y = 0, width = 0, height = 0;
  int line = 0;
};

// The rectangles cut right after a listed picture's name, before the next string or the end of
// the statement: Rect{x, y, w, h} or {x, y, w, h}, four numbers as the next arguments, and the
// frame strips Row(count, w, h) and Grid(w, h). Colours ({r, g, b, a} after Color...) are not
// rectangles.
std::vector<CutRect> FindCuts(const std::string& source, const Manifest& manifest);

// Every .h and .cpp below the folder, sorted.
std::vector<std::string> SourceFiles(const std::string& folder);
std::string ReadFile(const std::string& path);

}  // namespace dd::forge
