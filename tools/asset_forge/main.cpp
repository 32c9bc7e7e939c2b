// asset_forge: draws every picture and synthesizes every sound the game loads by name, from
// the manifest, into one folder. The build runs it; --contact-sheet makes a review page.

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "audio_out.h"
#include "contact_sheet.h"
#include "manifest.h"
#include "render.h"

namespace fs = std::filesystem;
using namespace dd::forge;

namespace {

// Runs job(i) for i in 0..count-1 on a few threads.
template <typename Job>
void Parallel(int count, int threads, Job job) {
  // Threads draw indexes from one shared counter, so a slow job holds up only its own thread. With
  // count 3 and two threads, 0, 1 and 2 are handed out once each, and each thread stops on drawing
  // 3 or more. All threads share the same job object, so it must tolerate concurrent calls.
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (int i = next++; i < count; i = next++) job(i);
    });
  // The threads hold references to locals of this call, so it must not return before they finish.
  // Joining also makes their results visible to the caller.
  for (std::thread& th : pool) th.join();
}

// Collects failures from several threads so that one bad asset does not stop the others. Only Add
// takes the lock; reading lines directly is fine once the workers have been joined.
struct Errors {
  std::mutex mutex;
  std::vector<std::string> lines;
  void Add(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex);
    lines.push_back(line);
  }
};

// True when the name holds one of the comma-separated parts of the filter.
bool Matches(const std::string& name, const std::string& filter) {
  // An empty filter yields one empty part, which is found in any name, so leaving out --only
  // selects every picture. The same holds for an empty part, as in "a,".
  size_t start = 0;
  for (;;) {
    size_t comma = filter.find(',', start);
    std::string part = filter.substr(start, comma == std::string::npos ? comma : comma - start);
    if (name.find(part) != std::string::npos) return true;
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the game's pictures and synthesizes its sounds"};
  std::string manifestPath, outDir, fontDir, contactSheet, stamp, only;
  int jobs = 4;
  app.add_option("--manifest", manifestPath, "the asset manifest")->required();
  app.add_option("--out", outDir, "folder to write the assets into");
  app.add_option("--fonts", fontDir, "folder holding the fonts to copy");
  app.add_option("--contact-sheet", contactSheet, "write one review page of every picture");
  app.add_option("--only", only,
                 "with --contact-sheet: only pictures whose name holds one of these (a,b,...)");
  app.add_option("--jobs", jobs, "threads to use")->check(CLI::Range(1, 64));
  app.add_option("--stamp", stamp, "file touched when everything was written");
  // This macro returns from main itself on bad arguments or a help request.
  CLI11_PARSE(app, argc, argv);
  if (outDir.empty() && contactSheet.empty()) {
    std::cerr << "asset_forge: nothing to do (give --out and/or --contact-sheet)\n";
    return 2;
  }

  std::ifstream in(manifestPath);
  if (!in) {
    std::cerr << "asset_forge: cannot read " << manifestPath << "\n";
    return 1;
  }
  Manifest manifest;
  std::string error;
  if (!ParseManifest(in, &manifest, &error)) {
    std::cerr << manifestPath << ":" << error << "\n";
    return 1;
  }

  Errors errors;
  const int pictureCount = static_cast<int>(manifest.pictures.size());
  // Each picture has its own slot, sized before the threads start, so workers can write results
  // without a lock.
  std::vector<cairo_surface_t*> surfaces(pictureCount, nullptr);
  std::vector<std::string> unknown(pictureCount);
  if (!outDir.empty()) {
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
      std::cerr << "asset_forge: cannot create " << outDir << ": " << ec.message() << "\n";
      return 1;
    }
  }
  Parallel(pictureCount, jobs, [&](int i) {
    const Picture& p = manifest.pictures[i];
    // Rendering happens even without an output folder, because the contact sheet uses the same
    // surfaces.
    surfaces[i] = RenderPicture(p, &unknown[i]);
    if (outDir.empty()) return;
    std::string path = (fs::path(outDir) / p.name).string();
    cairo_status_t status = cairo_surface_write_to_png(surfaces[i], path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
      errors.Add("cannot write " + path + ": " + cairo_status_to_string(status));
  });
  // The set reports a misspelt kind once, however many pictures name it.
  std::set<std::string> unknownKinds;
  for (const std::string& kind : unknown)
    if (!kind.empty()) unknownKinds.insert(kind);
  // A kind no painter knows is a typo in the manifest: the picture would be a stand-in.
  for (const std::string& kind : unknownKinds)
    errors.Add("no painter for cells of kind '" + kind + "'");

  if (!outDir.empty()) {
    const int soundCount = static_cast<int>(manifest.sounds.size());
    Parallel(soundCount, jobs, [&](int i) {
      const Sound& s = manifest.sounds[i];
      std::vector<float> samples =
          s.music ? ComposeMusic(s.recipe) : SynthesizeEffect(s.recipe, s.loop);
      // An empty result is how an unknown recipe or mood is recognised; nothing is written for it.
      if (samples.empty()) {
        errors.Add("line " + std::to_string(s.line) + ": unknown " +
                   (s.music ? "mood '" : "recipe '") + s.recipe + "'");
        return;
      }
      std::string why;
      if (!WriteWav((fs::path(outDir) / WrittenName(s)).string(), samples, &why)) errors.Add(why);
    });
    for (const std::string& font : manifest.fonts) {
      // With an error code the copy does not throw, so one missing font is reported and the rest
      // are still copied.
      std::error_code ec;
      fs::copy_file(fs::path(fontDir) / font, fs::path(outDir) / font,
                    fs::copy_options::overwrite_existing, ec);
      if (ec) errors.Add("cannot copy font " + font + " from '" + fontDir + "': " + ec.message());
    }
  }

  if (!contactSheet.empty()) {
    // The two lists are filled in step, so each picture keeps its surface at the same index. The
    // surfaces are only borrowed here and are destroyed after the sheet is written.
    Manifest shown;
    std::vector<cairo_surface_t*> shownSurfaces;
    for (int i = 0; i < pictureCount; ++i)
      if (Matches(manifest.pictures[i].name, only)) {
        shown.pictures.push_back(manifest.pictures[i]);
        shownSurfaces.push_back(surfaces[i]);
      }
    if (!WriteContactSheet(shown, shownSurfaces, contactSheet, &error)) errors.Add(error);
  }
  for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
  // Hand back the font caches, so leak checkers see a clean exit.
  cairo_debug_reset_static_data();
  FcFini();

  for (const std::string& line : errors.lines) std::cerr << "asset_forge: " << line << "\n";
  if (!errors.lines.empty()) return 1;
  // The stamp is reached only when no error was recorded, so a failed run leaves it untouched.
  if (!stamp.empty()) std::ofstream(stamp, std::ios::trunc) << "forged\n";
  return 0;
}
