#pragma once

// The list of every asset the game loads by name. Header-only so the asset checks in tests/
// read the very same file with the very same rules as the forge.

#include <cctype>
#include <istream>
#include <string>
#include <vector>

namespace dd::forge {

struct Cell {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string kind;               // which painter draws it
  std::vector<std::string> args;  // what it shows, in the painter's words
  int line = 0;

  const std::string& Arg(size_t i) const {
    static const std::string kEmpty;
    return i < args.size() ? args[i] : kEmpty;
  }
  // The word as a number, or the fallback when it is none.
  int IntArg(size_t i, int fallback = 0) const {
    const std::string& a = Arg(i);
    if (a.empty() || a.size() > 6) return fallback;
    for (char c : a)
      if (!std::isdigit(static_cast<unsigned char>(c))) return fallback;
    return std::stoi(a);
  }
};

struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<Cell> cells;
  int line = 0;
};

struct Sound {
  std::string name;    // the name the game asks for
  std::string recipe;  // effect recipe or music mood
  bool music = false;
  bool loop = false;  // played looping: its end must run on into its start
  int line = 0;
};

struct Manifest {
  std::vector<Picture> pictures;
  std::vector<Sound> sounds;
  std::vector<std::string> fonts;

  const Picture* FindPicture(const std::string& name) const {
    for (const Picture& p : pictures)
      if (p.name == name) return &p;
    return nullptr;
  }
  const Sound* FindSound(const std::string& name) const {
    for (const Sound& s : sounds)
      if (s.name == name) return &s;
    return nullptr;
  }
  bool Contains(const std::string& name) const {
    if (FindPicture(name) || FindSound(name)) return true;
    for (const std::string& f : fonts)
      if (f == name) return true;
    return false;
  }
};

// Music named .mp3 is written as WAV under the same stem; the game's loader tries the other
// endings of a stem when the exact name is missing.
inline std::string WrittenName(const Sound& sound) {
  const std::string mp3 = ".mp3";
  if (sound.name.size() > mp3.size() &&
      sound.name.compare(sound.name.size() - mp3.size(), mp3.size(), mp3) == 0)
    return sound.name.substr(0, sound.name.size() - mp3.size()) + ".wav";
  return sound.name;
}

namespace manifest_detail {

// Splits a line into words; "double quotes" keep spaces inside one word.
inline bool SplitWords(const std::string& line, std::vector<std::string>* words,
                       std::string* error) {
  words->clear();
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        *error = "unterminated quote";
        return false;
      }
      word = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
        word += line[i];
        ++i;
      }
    }
    words->push_back(word);
  }
  return true;
}

inline bool ParseInt(const std::string& text, int* value) {
  if (text.empty() || text.size() > 6) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  *value = std::stoi(text);
  return true;
}

inline bool ParseSize(const std::string& text, int* w, int* h) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && *w > 0 && *h > 0;
}

}  // namespace manifest_detail

// Reads a manifest; on failure returns false with "line N: what is wrong" in *error.
// Beyond syntax it rejects what would make a broken asset: cells outside their picture, empty
// cells, a picture without cells, and any name listed twice.
inline bool ParseManifest(std::istream& in, Manifest* out, std::string* error) {
  using namespace manifest_detail;
  Manifest m;
  std::string line;
  std::vector<std::string> w;
  int number = 0;
  auto fail = [&](const std::string& why) {
    *error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  auto finishPicture = [&]() {
    if (!m.pictures.empty() && m.pictures.back().cells.empty()) {
      number = m.pictures.back().line;
      return fail("picture " + m.pictures.back().name + " has no cells");
    }
    return true;
  };
  while (std::getline(in, line)) {
    ++number;
    std::string why;
    if (!SplitWords(line, &w, &why)) return fail(why);
    if (w.empty()) continue;
    const std::string& key = w[0];
    if (key == "picture") {
      if (!finishPicture()) return false;
      Picture p;
      if (w.size() != 3) return fail("expected: picture NAME WxH");
      if (!ParseSize(w[2], &p.width, &p.height)) return fail("bad size '" + w[2] + "'");
      p.name = w[1];
      p.line = number;
      if (m.Contains(p.name)) return fail(p.name + " is listed twice");
      m.pictures.push_back(p);
    } else if (key == "cell") {
      if (m.pictures.empty()) return fail("cell before any picture");
      if (w.size() < 6) return fail("expected: cell X Y W H KIND [ARGS]");
      Cell c;
      if (!ParseInt(w[1], &c.x) || !ParseInt(w[2], &c.y) || !ParseInt(w[3], &c.width) ||
          !ParseInt(w[4], &c.height))
        return fail("cell coordinates must be whole numbers");
      if (c.width <= 0 || c.height <= 0) return fail("empty cell");
      const Picture& p = m.pictures.back();
      if (c.x + c.width > p.width || c.y + c.height > p.height)
        return fail("cell lies outside " + p.name);
      c.kind = w[5];
      c.args.assign(w.begin() + 6, w.end());
      c.line = number;
      m.pictures.back().cells.push_back(c);
    } else if (key == "sound" || key == "music") {
      const bool loopWord = w.size() == 4 && w[3] == "loop";
      if (w.size() != 3 && !(key == "sound" && loopWord))
        return fail("expected: " + key + (key == "sound" ? " NAME RECIPE [loop]" : " NAME MOOD"));
      if (m.Contains(w[1])) return fail(w[1] + " is listed twice");
      m.sounds.push_back({w[1], w[2], key == "music", key == "music" || loopWord, number});
    } else if (key == "font") {
      if (w.size() != 2) return fail("expected: font NAME");
      if (m.Contains(w[1])) return fail(w[1] + " is listed twice");
      m.fonts.push_back(w[1]);
    } else {
      return fail("unknown entry '" + key + "'");
    }
  }
  if (!finishPicture()) return false;
  *out = std::move(m);
  return true;
}

}  // namespace dd::forge
