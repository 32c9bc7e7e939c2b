#include "forge/source_scan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "../../tools/asset_forge/manifest.h"

namespace dd::forge {

namespace {

int LineAt(const std::string& source, size_t offset) {
  return 1 + static_cast<int>(std::count(source.begin(), source.begin() + offset, '\n'));
}

const std::regex& AssetLiteral() {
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
        re += width.empty() ? "[0-9]+" : "[0-9]{" + std::to_string(std::stoi(width)) + ",}";
        i = j;
        continue;
      }
      if (j < quoted.size() && quoted[j] == 's') {
        re += ".*";
        i = j;
        continue;
      }
    }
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
  if (quoted.find('%') == std::string::npos) return false;
  std::regex pattern = PatternOf(quoted);
  for (const Picture& p : manifest.pictures)
    if (std::regex_match(p.name, pattern)) return true;
  for (const Sound& s : manifest.sounds)
    if (std::regex_match(s.name, pattern)) return true;
  return false;
}

std::vector<CutRect> FindCuts(const std::string& source, const Manifest& manifest) {
  static const std::regex rect(
      R"re(\w*Rect\s*[({]\s*(-?[0-9.]+)f?\s*,\s*(-?[0-9.]+)f?\s*,\s*(-?[0-9.]+)f?\s*,\s*(-?[0-9.]+)f?\s*[)}])re");
  std::vector<CutRect> cuts;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find(';', start);
    if (end == std::string::npos) end = source.size();
    const std::string statement = source.substr(start, end - start);
    std::set<std::string> pictures;
    for (auto it = std::sregex_iterator(statement.begin(), statement.end(), AssetLiteral());
         it != std::sregex_iterator(); ++it)
      if (manifest.FindPicture((*it)[1].str())) pictures.insert((*it)[1].str());
    if (pictures.size() == 1) {
      for (auto it = std::sregex_iterator(statement.begin(), statement.end(), rect);
           it != std::sregex_iterator(); ++it) {
        CutRect cut;
        cut.picture = *pictures.begin();
        cut.x = std::stod((*it)[1].str());
        cut.y = std::stod((*it)[2].str());
        cut.width = std::stod((*it)[3].str());
        cut.height = std::stod((*it)[4].str());
        cut.line = LineAt(source, start + it->position(0));
        cuts.push_back(cut);
      }
    }
    start = end + 1;
  }
  return cuts;
}

std::vector<std::string> SourceFiles(const std::string& folder) {
  std::vector<std::string> files;
  namespace fs = std::filesystem;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".h" || ext == ".cpp"))
      files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace dd::forge
