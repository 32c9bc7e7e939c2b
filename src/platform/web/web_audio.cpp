/*
 * Plays sounds through Web Audio: the play and stop methods note the call in record_, and a file
 * that is found has its path passed to JavaScript, which decodes, caches and starts it. Handle 0
 * stands for the music and other handles for effects. Music can wait twice, in waitingMusic_ until
 * its file has arrived and in audio.waiting until the first touch or key makes the context.
 * Decoding is asynchronous, so a sound may start well after the call that asked for it.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <set>

#include "platform/log.h"
#include "platform/web/common/sound_files.h"

// The sound side lives in JavaScript: decoded buffers by path, voices by handle, one music.
// clang-format off
// The context is made at the player's first touch or key, the moment browsers let a page play
// sound: made at the start it would only wait, and making one takes a phone's start a good part
// of a frame. The music asked for before then is kept and begins with it.
EM_JS(void, dd_audio_start, (), {
  var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
  var audio = { context: null, buffers: {}, voices: {}, music: null, musicToken: 0, waiting: null };
  Module.ddAudio = audio;
  if (!Context) return;
  var unlock = function() {
    if (!audio.context) {
      try { audio.context = new Context(); } catch (e) { return; }
      var waiting = audio.waiting;
      audio.waiting = null;
      if (waiting) Module.ddAudioPlay(waiting.path, waiting.loop, 0);
    }
    // A context may start out or later become suspended, so later touches try again.
    if (audio.context.state !== "running") audio.context.resume();
  };
  ["touchstart", "touchend", "mousedown", "pointerdown", "keydown"].forEach(function(name) {
    // Listening in the capture phase hears the event before an element's handler can stop it.
    globalThis.addEventListener(name, unlock, true);
  });
  // A hidden page's game stands still, and so does its sound, until the page is shown again.
  document.addEventListener("visibilitychange", function() {
    if (!audio.context) return;
    if (document.hidden) {
      audio.context.suspend();
    } else if (navigator.userActivation === undefined || navigator.userActivation.hasBeenActive) {
      audio.context.resume();
    }
  });

  Module.ddAudioPlay = function(path, loop, handle) {
    var isMusic = handle === 0;
    if (!audio.context) {
      // Only the latest music is kept; effects asked for this early are dropped.
      if (isMusic && Context) audio.waiting = { path: path, loop: loop };
      return;
    }
    // Started on a suspended context, effects would pile up and sound together when it resumes.
    if (!isMusic && audio.context.state !== "running") return;
    // A later music or a stop raises the token, so a decode that finishes after it finds its own
    // number old and starts nothing.
    var token = isMusic ? ++audio.musicToken : 0;
    var start = function(buffer) {
      if (isMusic && token !== audio.musicToken) return;
      var source = audio.context.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.connect(audio.context.destination);
      source.start();
      if (isMusic) {
        audio.music = source;
      } else {
        audio.voices[handle] = source;
        // The check keeps an old source from removing a newer voice under the same handle.
        source.onended = function() { if (audio.voices[handle] === source) delete audio.voices[handle]; };
      }
    };
    // An entry is the decoded buffer or the promise still working on it, so calls during a decode
    // share it; a failed one is removed, so the next play tries again.
    var known = audio.buffers[path];
    if (known instanceof AudioBuffer) { start(known); return; }
    var decoding = known || (audio.buffers[path] = new Promise(function(resolve, reject) {
      var bytes = FS.readFile(path);
      // decodeAudioData takes its buffer away from the caller, so it gets a copy of just this
      // file's bytes.
      audio.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength), resolve, reject);
    }).then(function(buffer) { audio.buffers[path] = buffer; return buffer; },
            function(e) { console.warn("dice-delve: cannot play '" + path + "'"); delete audio.buffers[path]; throw e; }));
    // The failure has been logged already; the empty handler keeps it from surfacing as an
    // unhandled rejection.
    decoding.then(start, function() {});
  };
});

EM_JS(void, dd_audio_play, (const char* pathPtr, int loop, int handle), {
  if (Module.ddAudioPlay) Module.ddAudioPlay(UTF8ToString(pathPtr), loop, handle);
});

EM_JS(void, dd_audio_stop, (int handle), {
  var audio = Module.ddAudio;
  if (audio && handle === 0) audio.waiting = null;
  if (!audio || !audio.context) return;
  if (handle === 0) {
    ++audio.musicToken;
    if (audio.music) { try { audio.music.stop(); } catch (e) {} audio.music = null; }
    return;
  }
  var voice = audio.voices[handle];
  if (voice) { try { voice.stop(); } catch (e) {} delete audio.voices[handle]; }
});

EM_JS(void, dd_audio_stop_all, (), {
  var audio = Module.ddAudio;
  if (!audio) return;
  Object.keys(audio.voices).forEach(function(h) { try { audio.voices[h].stop(); } catch (e) {} });
  audio.voices = {};
});

EM_JS(void, dd_audio_forget, (const char* pathPtr), {
  var audio = Module.ddAudio;
  if (audio) delete audio.buffers[UTF8ToString(pathPtr)];
});
// clang-format on

namespace dd::web {
namespace {

bool IsFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

WebAudio::WebAudio(std::string assetFolder, CallLog& log)
    : folder_(std::move(assetFolder)), record_(log) {
  dd_audio_start();
}

// Gives the first candidate that exists as a file, or an empty string. A missing name is reported
// once, and not while files are still arriving.
std::string WebAudio::PathOf(std::string_view file) {
  const std::string asked(file);
  for (const std::string& name : SoundFileCandidates(asked)) {
    const std::string path = folder_ + "/" + name;
    if (IsFile(path)) return path;
  }
  static std::set<std::string> reported;
  if (restArrived_ && reported.insert(asked).second) LogWarning("missing asset '" + asked + "'");
  return "";
}

void WebAudio::PlayMusic(std::string_view file, bool loop) {
  record_.PlayMusic(file, loop);
  dd_audio_stop(0);
  waitingMusic_.reset();
  const std::string path = PathOf(file);
  if (!path.empty()) {
    dd_audio_play(path.c_str(), loop ? 1 : 0, 0);
  } else if (!restArrived_) {
    waitingMusic_.emplace(std::string(file), loop);
  }
}

void WebAudio::StopMusic() {
  record_.StopMusic();
  dd_audio_stop(0);
  waitingMusic_.reset();
}

void WebAudio::WaitForRest() {
  restArrived_ = false;
}

void WebAudio::RestArrived() {
  // Set before the lookup, so PathOf reports music that is still missing.
  restArrived_ = true;
  if (!waitingMusic_) return;
  const std::string path = PathOf(waitingMusic_->first);
  if (!path.empty()) dd_audio_play(path.c_str(), waitingMusic_->second ? 1 : 0, 0);
  waitingMusic_.reset();
}

unsigned WebAudio::PlayEffect(std::string_view file, bool loop) {
  const unsigned handle = record_.PlayEffect(file, loop);
  const std::string path = PathOf(file);
  if (!path.empty()) dd_audio_play(path.c_str(), loop ? 1 : 0, static_cast<int>(handle));
  return handle;
}

void WebAudio::StopEffect(unsigned handle) {
  record_.StopEffect(handle);
  // 0 would stop the music.
  if (handle != 0) dd_audio_stop(static_cast<int>(handle));
}

void WebAudio::StopAllEffects() {
  record_.StopAllEffects();
  dd_audio_stop_all();
}

void WebAudio::PreloadEffect(std::string_view file) {
  record_.PreloadEffect(file);
}

void WebAudio::UnloadEffect(std::string_view file) {
  record_.UnloadEffect(file);
  const std::string path = PathOf(file);
  // A voice already playing holds its own reference to the buffer and plays on.
  if (!path.empty()) dd_audio_forget(path.c_str());
}

}  // namespace dd::web
