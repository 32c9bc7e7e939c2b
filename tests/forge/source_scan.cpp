/*
 * Finds asset names and picture rectangles in C++ source by regular expressions over the raw text,
 * without parsing the language, so quoted names inside comments count too. Name search and cut
 * search both start from the same pattern for a quoted asset file. For cuts, the text after each
 * listed picture name is searched for several number shapes, and offsets are turned back into line
 * numbers. Two file helpers supply the sources to scan.
 */
#include "forge/source_scan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../../tools/asset_forge/manifest.h"

namespace dd::forge {

namespace {

// Lines count from 1, so the result is one more than the newlines before the offset, which must
// not exceed the length of the source.
int LineAt(const std::string& source, size_t offset) {
  return 1 + static_cast<int>(std::count(source.begin(), source.begin() + offset, '\n'));
}

const std::regex& AssetLiteral() {
  // Built once and shared. Group 1 is the name without its quotes. The raw string needs the
  // delimiter re because the pattern itself contains a bracket followed by a quote, which would
  // end a plain one.
  static const std::regex re(R"re("([^"\s]+\.(png|wav|mp3|ogg|ttf))")re");
  return re;
}

// Turns a printf pattern into a regular expression over file names.
std::regex PatternOf(const std::string& quoted) {
  std::string re;
  for (size_t i = 0; i < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '%') {
      size_t j = i + 1;
      std::string width;
      while (j < quoted.size() && std::isdigit(static_cast<unsigned char>(quoted[j])))
        width += quoted[j++];
      if (j < quoted.size() && quoted[j] == 'd') {
        // A printf width is a minimum, so "%02d" becomes [0-9]{2,}, which matches 01 as well as
        // 123.
        re += width.empty() ? "[0-9]+" : "[0-9]{" + std::to_string(std::stoi(width)) + ",}";
        // Leaves i on the conversion letter; the loop's own step then moves past it.
        i = j;
        continue;
      }
      if (j < quoted.size() && quoted[j] == 's') {
        re += ".*";
        i = j;
        continue;
      }
    }
    // Names such as "img_btn(68x46).png" hold characters that are special in a regular expression,
    // so they are escaped. A percent sign that starts neither %d nor %s is kept as a plain
    // character.
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) re += '\\';
    re += c;
  }
  return std::regex(re);
}

}  // namespace

std::vector<QuotedName> FindAssetNames(const std::string& source) {
  std::vector<QuotedName> found;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), AssetLiteral());
       it != std::sregex_iterator(); ++it)
    found.push_back({(*it)[1].str(), LineAt(source, it->position(0))});
  return found;
}

bool NameIsListed(const std::string& quoted, const Manifest& manifest) {
  if (manifest.Contains(quoted)) return true;
  // Without a percent sign there is no pattern to try, and the exact look-up has already failed.
  if (quoted.find('%') == std::string::npos) return false;
  std::regex pattern = PatternOf(quoted);
  for (const Picture& p : manifest.pictures)
    if (std::regex_match(p.name, pattern)) return true;
  for (const Sound& s : manifest.sounds)
    if (std::regex_match(s.name, pattern)) return true;
  return false;
}

std::vector<CutRect> FindCuts(const std::string& source, const Manifest& manifest) {
  // One number with optional sign and fraction. The f suffix stays outside the capture, so 68.0f
  // yields 68.0 for stod. Named constants and expressions do not match.
  static const std::string kNum = R"(\s*(-?[0-9]+(?:\.[0-9]*)?)f?\s*)";
  // Rect{x, y, w, h}, {x, y, w, h}, Picture(x, y, w, h): a group of four numbers.
  static const std::regex group(R"((\w*)\s*[({])" + kNum + "," + kNum + "," + kNum + "," + kNum +
                                R"([)}])");
  // Cell("name", x, y, w, h): four numbers straight after the name.
  static const std::regex args("^\\s*," + kNum + "," + kNum + "," + kNum + "," + kNum + "[),]");
  // The frame-strip helpers of the battle effects: Row(count, w, h) and Grid(w, h) (two by two).
  static const std::regex row(R"(\bRow\s*\()" + kNum + "," + kNum + "," + kNum + R"(\))");
  static const std::regex grid(R"(\bGrid\s*\()" + kNum + "," + kNum + R"(\))");
  std::vector<CutRect> cuts;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), AssetLiteral());
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    if (!manifest.FindPicture(name)) continue;
    // What follows the name up to the next string or the end of the statement.
    const size_t from = it->position(0) + it->length(0);
    // npos is the largest value, so min picks whichever end exists; if neither does, the rest of
    // the source is used. Stopping at the next quote keeps a table row's rectangle with its own
    // picture.
    size_t to = std::min(source.find(';', from), source.find('"', from));
    if (to == std::string::npos) to = source.size();
    const std::string tail = source.substr(from, to - from);
    // Match positions are relative to the tail, so from is added back before the line is counted.
    auto add = [&](double x, double y, double w, double h, size_t at) {
      cuts.push_back({name, x, y, w, h, LineAt(source, from + at)});
    };
    std::smatch m;
    // The pattern is anchored at the start of the tail, so the four numbers must be the very next
    // arguments.
    if (std::regex_search(tail, m, args))
      add(std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m.position(0));
    for (auto g = std::sregex_iterator(tail.begin(), tail.end(), group);
         g != std::sregex_iterator(); ++g) {
      const std::string prefix = (*g)[1].str();
      // Leaving out the first letter catches both Color and color.
      if (prefix.find("olor") != std::string::npos) continue;  // Color4B{r, g, b, a}
      add(std::stod((*g)[2]), std::stod((*g)[3]), std::stod((*g)[4]), std::stod((*g)[5]),
          g->position(0));
    }
    // Frames lie side by side from the top left corner, so the strip is count times w wide and h
    // high.
    for (auto r = std::sregex_iterator(tail.begin(), tail.end(), row); r != std::sregex_iterator();
         ++r)
      add(0, 0, std::stod((*r)[1]) * std::stod((*r)[2]), std::stod((*r)[3]), r->position(0));
    for (auto r = std::sregex_iterator(tail.begin(), tail.end(), grid); r != std::sregex_iterator();
         ++r)
      add(0, 0, 2 * std::stod((*r)[1]), 2 * std::stod((*r)[2]), r->position(0));
  }
  return cuts;
}

std::vector<std::string> SourceFiles(const std::string& folder) {
  std::vector<std::string> files;
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error_code forms do not throw: a folder that cannot be opened gives an empty list, and an
  // error on the way ends the walk.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".h" || ext == ".cpp"))
      files.push_back(it->path().string());
  }
  // Directory order is unspecified; sorting gives the same order on every run.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the bytes as they are, which the asset checks need for PNG and WAV files. A
  // file that cannot be opened yields an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace dd::forge
