/*
 * Plays music and effects through SDL_mixer, with a queue that bridges the time before the device
 * is open. A call that finds Available() true goes straight to its Do method; otherwise it hands
 * Later() a closure that does the same work. OpenDevice() replays that queue and only then
 * publishes the final state, both under pendingMutex_, so calls keep their order across the change
 * of threads. The music, the effect cache and the channel handles have no lock of their own: the
 * opening thread touches them only before the state becomes kOpen.
 */
#include "platform/sdl/sdl_audio.h"

#include "platform/log.h"

namespace dd {
namespace {

constexpr int kChannels = 32;

// Music files may come in any of these, whatever ending the game names.
const std::vector<std::string>& MusicEndings() {
  static const std::vector<std::string> endings = {".ogg", ".wav", ".mp3", ".flac"};
  return endings;
}

}  // namespace

SdlAudio::SdlAudio(AssetLocator& assets, Opening opening) : assets_(assets) {
  if (opening == Opening::kNow) OpenDevice();
}

void SdlAudio::OpenDevice() {
  State reached = State::kSilent;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("no audio device, playing silently: ") + SDL_GetError());
  } else {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      LogWarning(std::string("no audio device, playing silently: ") + Mix_GetError());
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      reached = State::kOpen;
      // SDL_mixer returns the number of channels it really has, so the table gets one slot for
      // each; 0 marks a slot with no effect to stop.
      channelHandles_.assign(Mix_AllocateChannels(kChannels), 0);
    }
  }
  // The queue is played, or dropped, before anyone may call straight through.
  std::lock_guard<std::mutex> lock(pendingMutex_);
  if (reached == State::kOpen) {
    // The closures call the Do methods and Effect() directly, never Later(), which would lock this
    // non-recursive mutex a second time.
    for (auto& call : pending_) call();
  }
  pending_.clear();
  state_ = reached;
}

void SdlAudio::OpenInBackground() {
  if (state_ != State::kWaiting || opener_) return;
  opener_ = SDL_CreateThread(
      [](void* self) {
        static_cast<SdlAudio*>(self)->OpenDevice();
        return 0;
      },
      "audio opening", this);
  // Without a thread the device opens here, late but not lost.
  if (!opener_) OpenDevice();
}

void SdlAudio::WaitUntilOpened() {
  if (opener_) SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
}

bool SdlAudio::Later(std::function<void()> call) {
  // Reading the state under the lock leaves two outcomes: the call joins the queue before the
  // replay, or it finds the final state after it. It cannot land in a queue that nobody will play.
  std::lock_guard<std::mutex> lock(pendingMutex_);
  const State now = state_;
  if (now == State::kWaiting) pending_.push_back(std::move(call));
  if (now == State::kOpen) call();
  return now != State::kSilent;
}

SdlAudio::~SdlAudio() {
  WaitUntilOpened();
  if (state_ != State::kOpen) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, chunk] : effects_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayMusic(std::string_view file, bool loop) {
  if (Available()) return DoPlayMusic(file, loop);
  // The closure owns a copy of the name, because the caller's view may be gone by the time the
  // queue is played.
  Later([=, file = std::string(file)] { DoPlayMusic(file, loop); });
}

void SdlAudio::StopMusic() {
  if (Available()) return DoStopMusic();
  Later([this] { DoStopMusic(); });
}

unsigned SdlAudio::PlayEffect(std::string_view file, bool loop) {
  if (state_ == State::kSilent) return 0;
  const unsigned handle = nextHandle_++;
  if (Available()) return DoPlayEffect(file, loop, handle) ? handle : 0;
  // A queued effect has its handle at once, to stop it with even before it plays.
  return Later([=, file = std::string(file)] { DoPlayEffect(file, loop, handle); }) ? handle : 0;
}

void SdlAudio::StopEffect(unsigned handle) {
  // 0 is also the mark of an empty slot, so letting it through would halt every channel that has
  // no handle.
  if (handle == 0) return;
  if (Available()) return DoStopEffect(handle);
  Later([=] { DoStopEffect(handle); });
}

void SdlAudio::StopAllEffects() {
  if (Available()) return DoStopAllEffects();
  Later([this] { DoStopAllEffects(); });
}

void SdlAudio::PreloadEffect(std::string_view file) {
  if (Available()) {
    Effect(file);
    return;
  }
  Later([=, file = std::string(file)] { Effect(file); });
}

void SdlAudio::UnloadEffect(std::string_view file) {
  if (Available()) return DoUnloadEffect(file);
  Later([=, file = std::string(file)] { DoUnloadEffect(file); });
}

void SdlAudio::DoPlayMusic(std::string_view file, bool loop) {
  DoStopMusic();
  for (const std::string& path : assets_.FindAll(std::string(file), MusicEndings())) {
    music_ = Mix_LoadMUS(path.c_str());
    if (music_) break;
    LogWarning("cannot play music '" + path + "': " + Mix_GetError());
  }
  // Mix_PlayMusic counts plays, so once is 1, while Mix_PlayChannel counts repeats, so once is 0;
  // -1 loops without end in both.
  if (music_ && Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    LogWarning("cannot play music '" + std::string(file) + "': " + Mix_GetError());
  }
}

void SdlAudio::DoStopMusic() {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
}

Mix_Chunk* SdlAudio::Effect(std::string_view file) {
  auto found = effects_.find(file);
  if (found != effects_.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  for (const std::string& path : assets_.FindAll(std::string(file), MusicEndings())) {
    chunk = Mix_LoadWAV(path.c_str());
    if (chunk) break;
    LogWarning("cannot play sound '" + path + "': " + Mix_GetError());
  }
  // A missing sound is remembered too, so it is looked for only once.
  effects_.emplace(file, chunk);
  return chunk;
}

bool SdlAudio::DoPlayEffect(std::string_view file, bool loop, unsigned handle) {
  Mix_Chunk* chunk = Effect(file);
  if (!chunk) return false;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelHandles_.size())) return false;
  channelHandles_[channel] = handle;
  return true;
}

void SdlAudio::DoStopEffect(unsigned handle) {
  for (std::size_t channel = 0; channel < channelHandles_.size(); ++channel) {
    // If handle 5 played on channel 2 and handle 9 has since started there, the slot holds 9, so
    // stopping 5 matches nothing and 9 plays on.
    if (channelHandles_[channel] == handle) {
      Mix_HaltChannel(static_cast<int>(channel));
      channelHandles_[channel] = 0;
    }
  }
}

void SdlAudio::DoStopAllEffects() {
  Mix_HaltChannel(-1);
  channelHandles_.assign(channelHandles_.size(), 0);
}

void SdlAudio::DoUnloadEffect(std::string_view file) {
  auto found = effects_.find(file);
  if (found == effects_.end()) return;
  // Freeing a chunk halts the channels still playing it.
  if (found->second) Mix_FreeChunk(found->second);
  // The entry goes with its chunk, so the next Effect() call searches for the file again, even one
  // remembered as missing.
  effects_.erase(found);
}

}  // namespace dd
