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

SdlAudio::SdlAudio(AssetLocator& assets) : assets_(assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("no audio device, playing silently: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogWarning(std::string("no audio device, playing silently: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  channelHandles_.assign(Mix_AllocateChannels(kChannels), 0);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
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

void SdlAudio::PlayMusic(const std::string& file, bool loop) {
  if (!open_) return;
  StopMusic();
  for (const std::string& path : assets_.FindAll(file, MusicEndings())) {
    music_ = Mix_LoadMUS(path.c_str());
    if (music_) break;
    LogWarning("cannot play music '" + path + "': " + Mix_GetError());
  }
  if (music_ && Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    LogWarning("cannot play music '" + file + "': " + Mix_GetError());
  }
}

void SdlAudio::StopMusic() {
  if (!open_) return;
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
}

Mix_Chunk* SdlAudio::Effect(const std::string& file) {
  auto found = effects_.find(file);
  if (found != effects_.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  for (const std::string& path : assets_.FindAll(file, MusicEndings())) {
    chunk = Mix_LoadWAV(path.c_str());
    if (chunk) break;
    LogWarning("cannot play sound '" + path + "': " + Mix_GetError());
  }
  // A missing sound is remembered too, so it is looked for only once.
  effects_[file] = chunk;
  return chunk;
}

unsigned SdlAudio::PlayEffect(const std::string& file, bool loop) {
  if (!open_) return 0;
  Mix_Chunk* chunk = Effect(file);
  if (!chunk) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelHandles_.size())) return 0;
  const unsigned handle = nextHandle_++;
  channelHandles_[channel] = handle;
  return handle;
}

void SdlAudio::StopEffect(unsigned handle) {
  if (!open_ || handle == 0) return;
  for (std::size_t channel = 0; channel < channelHandles_.size(); ++channel) {
    if (channelHandles_[channel] == handle) {
      Mix_HaltChannel(static_cast<int>(channel));
      channelHandles_[channel] = 0;
    }
  }
}

void SdlAudio::StopAllEffects() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  channelHandles_.assign(channelHandles_.size(), 0);
}

void SdlAudio::PreloadEffect(const std::string& file) {
  if (open_) Effect(file);
}

void SdlAudio::UnloadEffect(const std::string& file) {
  if (!open_) return;
  auto found = effects_.find(file);
  if (found == effects_.end()) return;
  // Freeing a chunk halts the channels still playing it.
  if (found->second) Mix_FreeChunk(found->second);
  effects_.erase(found);
}

}  // namespace dd
