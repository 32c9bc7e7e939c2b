// The game in a browser page: WebGL, Web Audio, touch and mouse, requestAnimationFrame, and the
// automation the page reads through window.diceDelve.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game_hooks.h"
#include "app/game/launch.h"
#include "hub/switch_keys.h"
#include "platform/automation/automation_json.h"
#include "platform/automation/call_log.h"
#include "platform/automation/recording_host.h"
#include "platform/automation/script_runner.h"
#include "platform/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/frame_clock.h"
#include "platform/engine/key_touch.h"
#include "platform/engine/scene.h"
#include "platform/input/single_touch.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/web/common/css_mapping.h"
#include "platform/web/common/page_arguments.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_stage.h"
#include "platform/web/web_store.h"

namespace dd::web {
namespace {

constexpr const char* kCanvas = WebStage::kCanvas;

double MonotonicSeconds() {
  return emscripten_get_now() / 1000.0;
}

// The wall clock of a page opened with epoch=N: N at start, then real seconds.
class EpochClock final : public Clock {
 public:
  explicit EpochClock(std::int64_t epoch) : epoch_(epoch), start_(MonotonicSeconds()) {}
  std::int64_t NowSeconds() const override {
    return epoch_ + static_cast<std::int64_t>(MonotonicSeconds() - start_);
  }

 private:
  std::int64_t epoch_;
  double start_;
};

struct Session {
  CallLog calls;
  RecordingHost host{calls};
  LibcRng rng;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<WebAudio> audio;
  WebStage stage;
  std::unique_ptr<Director> director;
  std::unique_ptr<GameHooks> game;
  SingleTouch touch;
  KeyTouches keys;
  // Until the page has written the rest of the pictures and sounds (it streams them while the
  // title plays), the player's touches and keys wait with them, in order, and the page shows
  // how far they are.
  struct Input {
    std::optional<TouchChange> touch;  // a key's press or release otherwise
    Key key = Key::kMain;
    bool pressed = false;
  };
  bool restArrived = false;
  std::vector<Input> waiting;
  // Held (Module.ddHold): the game steps only when the page asks, by whole frames of 1/60 s on
  // a virtual clock, exactly as a headless run does; the page still draws every frame.
  std::unique_ptr<VirtualClock> heldClock;
  std::unique_ptr<ScriptRunner> heldSteps;
  std::ostringstream heldOutput;
  long frames = 0;
  // A still screen costs no drawing: the canvas keeps showing the last picture until the
  // director says something changed, the buffer is resized (which clears it) or the page
  // comes back from the background.
  bool redraw = true;
  long draws = 0;
  double lastFrame = 0.0;
  bool hidden = false;
  bool firstFramePresented = false;
  std::string stateText;
  std::string eventsText;
};

Session* g_session = nullptr;

// True when the input has to wait for the rest of the assets (it is kept to be played then).
bool Waits(Session& s, const Session::Input& input) {
  if (s.restArrived) return false;
  if (s.waiting.empty()) EM_ASM({ Module.ddWaitForRest(); });
  s.waiting.push_back(input);
  return true;
}

void Deliver(Session& s, const std::optional<TouchChange>& change) {
  if (!change || Waits(s, {change})) return;
  // One touch at a time: the pointer waits while a key holds a button down.
  if (!s.keys.Down()) s.director->Touch(change->phase, change->point);
}

// A game key as on the desktop: a touch on the screen's own button while it is held, or the
// sound or speed switch where the screen has no such button.
void PlayKey(Session& s, Key key, bool pressed) {
  if (Waits(s, {std::nullopt, key, pressed})) return;
  if (!pressed) {
    s.keys.Release(*s.director, key);
    return;
  }
  if (s.touch.Held() || s.keys.Down()) return;
  Scene* running = s.director->RunningScene();
  const KeyTarget target = running ? ScreenKeyTarget(*running, key) : std::nullopt;
  if (s.keys.Press(*s.director, key, target)) return;
  if (key == Key::kSound) SwitchSoundByKey();
  if (key == Key::kSpeed) StepSpeedByKey();
}

// F11 is the page's full screen. Keys typed into the page's own buttons are theirs.
EM_JS(int, dd_page_has_focus, (), {
  var focused = document.activeElement;
  return focused && focused.closest && focused.closest("button, input, a") ? 1 : 0;
});

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
  Session& s = *static_cast<Session*>(data);
  const bool modifier = event->ctrlKey || event->altKey || event->metaKey;
  const KeyMeaning meaning = DomKeyMeaning(event->key, event->code, modifier);
  if (!meaning.game && !meaning.fullscreen) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_KEYUP) {
    if (meaning.game) PlayKey(s, *meaning.game, false);
    return EM_TRUE;
  }
  if (dd_page_has_focus()) return EM_FALSE;
  if (event->repeat) return EM_TRUE;
  if (meaning.fullscreen) {
    EM_ASM({ Module.ddToggleFullscreen(); });
    return EM_TRUE;
  }
  PlayKey(s, *meaning.game, true);
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
  Session& s = *static_cast<Session*>(data);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    if (!t.isChanged) continue;
    const Vec2 p = CssToDesign(t.targetX, t.targetY, s.stage.CssWidth(), s.stage.CssHeight());
    const auto finger = SingleTouch::Source::kFinger;
    // The page numbers its touches across the whole page: one device.
    const SingleTouch::Id id{0, t.identifier};
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) Deliver(s, s.touch.Down(finger, id, p));
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) Deliver(s, s.touch.Move(finger, id, p));
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) Deliver(s, s.touch.Up(finger, id, p));
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) Deliver(s, s.touch.Cancel(finger, id));
  }
  // Taken: no scrolling, no zoom, and no mouse copy of the touch.
  return EM_TRUE;
}

// Mouse positions relative to the canvas, also for moves and releases outside it.
EM_JS(void, dd_canvas_origin, (double* left, double* top), {
  var canvas = Module.canvas || document.querySelector("#stage");
  var box = canvas ? canvas.getBoundingClientRect() : {left : 0, top : 0};
  HEAPF64[left >> 3] = box.left;
  HEAPF64[top >> 3] = box.top;
});

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
  Session& s = *static_cast<Session*>(data);
  if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  double left = 0.0;
  double top = 0.0;
  dd_canvas_origin(&left, &top);
  const Vec2 p = CssToDesign(event->clientX - left, event->clientY - top, s.stage.CssWidth(),
                             s.stage.CssHeight());
  const auto mouse = SingleTouch::Source::kMouse;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) Deliver(s, s.touch.Down(mouse, {}, p));
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) Deliver(s, s.touch.Move(mouse, {}, p));
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) Deliver(s, s.touch.Up(mouse, {}, p));
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
  Session& s = *static_cast<Session*>(data);
  if (event->hidden && !s.hidden) {
    s.hidden = true;
    Deliver(s, s.touch.Cancel());
    s.keys.Cancel(*s.director);
    s.game->DidEnterBackground(*s.director);
  } else if (!event->hidden && s.hidden) {
    s.hidden = false;
    s.game->WillEnterForeground(*s.director);
    s.redraw = true;
    // The time spent away is not a frame step.
    s.lastFrame = MonotonicSeconds();
  }
  return EM_FALSE;
}

void Frame(void* data) {
  Session& s = *static_cast<Session*>(data);
  if (s.hidden) return;
  if (s.stage.Fit()) s.redraw = true;
  if (!s.heldSteps) {
    const double now = MonotonicSeconds();
    const float step = FrameStep(now - s.lastFrame);
    // A faster game speed shows one picture for that many steps of the usual length.
    const int steps = s.game->GameSpeed();
    for (int i = 0; i < steps; ++i) s.director->Step(step);
    s.lastFrame = now;
    s.frames += steps;
  }
  if (!s.redraw && !s.director->NeedsRedraw()) return;
  s.redraw = false;
  ++s.draws;
  s.director->Draw(s.stage.Renderer());
  if (!s.firstFramePresented) {
    s.firstFramePresented = true;
    EM_ASM({
      if (Module.onFirstFrame) Module.onFirstFrame();
    });
  }
}

std::unique_ptr<KeyValueStore> OpenStore(const std::string& save) {
  if (std::unique_ptr<KeyValueStore> store = OpenWebStore(save)) return store;
  LogWarning("no browser save: '" + save + "' lasts only until the page closes");
  return std::make_unique<MemoryStore>();
}

// Why the game could not start, as the page tells the player.
enum class StartFailure { kNone, kNoWebGl, kOther };

void ReportStartFailure(StartFailure failure) {
  EM_ASM(
      {
        if (Module.onStartFailed) Module.onStartFailed($0 ? "webgl" : "other");
      },
      failure == StartFailure::kNoWebGl ? 1 : 0);
}

// The start goes in steps, each in a task of its own, so that a phone's browser can draw and
// answer between them: the WebGL stage, the game's services, then its first scene, the input
// and the frames.
struct StartStep {
  Session* session;
  PageArguments page;
};

void StartScene(void* data) {
  std::unique_ptr<StartStep> step(static_cast<StartStep*>(data));
  Session* s = step->session;
  // The desktop's launch: a save the browser refused is told over whatever screen runs.
  std::string error;
  if (!LaunchScene({}, *s->game, *s->director, &error)) {
    LogError(error);
    ReportStartFailure(StartFailure::kOther);
    return;
  }

  emscripten_set_touchstart_callback(kCanvas, s, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, s, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, s, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, s, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, s, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, s, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, s, EM_TRUE, OnMouse);
  emscripten_set_visibilitychange_callback(s, EM_TRUE, OnVisibility);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, s, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, s, EM_TRUE, OnKey);

  g_session = s;
  s->lastFrame = MonotonicSeconds();
  emscripten_set_main_loop_arg(Frame, s, 0, EM_FALSE);
}

void StartServices(void* data) {
  auto* step = static_cast<StartStep*>(data);
  Session* s = step->session;
  const PageArguments& page = step->page;
  // A page that preloads every asset (a test's, the benchmark's) has no rest to wait for.
  s->restArrived = EM_ASM_INT({
                     var arrived = Module.ddRestArrived;
                     return typeof arrived != "function" || arrived() ? 1 : 0;
                   }) != 0;
  const bool held = EM_ASM_INT({ return Module.ddHold ? 1 : 0; }) != 0;
  if (held) {
    s->heldClock = std::make_unique<VirtualClock>(
        page.epoch ? *page.epoch : static_cast<std::int64_t>(std::time(nullptr)));
  } else if (page.epoch) {
    s->clock = std::make_unique<EpochClock>(*page.epoch);
  } else {
    s->clock = std::make_unique<SystemClock>();
  }
  Clock* clock = held ? static_cast<Clock*>(s->heldClock.get()) : s->clock.get();
  s->store = OpenStore(page.save);
  s->audio = std::make_unique<WebAudio>(WebStage::kAssets, s->calls);
  if (!s->restArrived) s->audio->WaitForRest();
  s->director = std::make_unique<Director>();
  s->director->SetGraphicsSource(&s->stage.Graphics());
  Platform() = {s->director.get(), s->audio.get(), &s->host, s->store.get(), clock, &s->rng};
  if (held) {
    s->heldSteps = std::make_unique<ScriptRunner>(*s->director, *s->heldClock, s->calls,
                                                  s->heldOutput, ScriptHooks{});
  }
  s->game = MakeGameHooks();
  emscripten_async_call(StartScene, step, 0);
}

StartFailure Start(const std::vector<std::string>& args) {
  auto step = std::make_unique<StartStep>();
  step->page = ParsePageArguments(args);
  for (const std::string& problem : step->page.problems) LogWarning(problem);
  step->session = new Session;  // lives as long as the page
  if (!step->session->stage.Open()) return StartFailure::kNoWebGl;
  emscripten_async_call(StartServices, step.release(), 0);
  return StartFailure::kNone;
}

}  // namespace
}  // namespace dd::web

extern "C" {

// The objects of a headless `state` and `events` line, as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* dd_web_state() {
  dd::web::Session* s = dd::web::g_session;
  if (!s) return "{}";
  dd::RunStateHook runState = [s]() -> std::optional<nlohmann::json> {
    dd::Scene* scene = s->director->RunningScene();
    return scene ? s->game->RunState(*scene) : std::nullopt;
  };
  const long frames = s->heldSteps ? s->heldSteps->Frames() : s->frames;
  const dd::Clock& clock = s->heldClock ? *s->heldClock : *s->clock;
  s->stateText = dd::StateJson(*s->director, clock, frames, s->game->GameSpeed(), runState).dump();
  return s->stateText.c_str();
}

// In a held page, steps `count` frames of 1/60 s, as a headless `frames` command does; the next
// animation frame draws the result. Returns 0, or -1 when the page is not held or the count is
// outside 0..5184000 (a day).
EMSCRIPTEN_KEEPALIVE int dd_web_frames(int count) {
  dd::web::Session* s = dd::web::g_session;
  if (!s || !s->heldSteps || count < 0 || count > 5184000) return -1;
  s->heldSteps->AdvanceFrames(count);
  return 0;
}

// Frames drawn since the start (a still screen draws none), and a way to ask for the next
// animation frame to draw whatever the director says, so a test can hold a skipped frame
// against a full redraw.
EMSCRIPTEN_KEEPALIVE int dd_web_draws() {
  dd::web::Session* s = dd::web::g_session;
  return s ? static_cast<int>(s->draws) : 0;
}

EMSCRIPTEN_KEEPALIVE void dd_web_redraw() {
  if (dd::web::Session* s = dd::web::g_session) s->redraw = true;
}

// The page has written the rest of the assets: the touches that waited for them go on.
EMSCRIPTEN_KEEPALIVE void dd_web_rest_arrived() {
  dd::web::Session* s = dd::web::g_session;
  if (!s || s->restArrived) return;
  s->restArrived = true;
  s->audio->RestArrived();
  std::vector<dd::web::Session::Input> waiting;
  waiting.swap(s->waiting);
  for (const dd::web::Session::Input& input : waiting) {
    if (input.touch) {
      dd::web::Deliver(*s, input.touch);
    } else {
      dd::web::PlayKey(*s, input.key, input.pressed);
    }
  }
}

EMSCRIPTEN_KEEPALIVE const char* dd_web_events() {
  dd::web::Session* s = dd::web::g_session;
  if (!s) return "{\"calls\":[]}";
  s->eventsText = dd::EventsJson(s->calls).dump();
  return s->eventsText.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const dd::web::StartFailure failure = dd::web::Start(args);
  if (failure == dd::web::StartFailure::kNone) return 0;
  dd::web::ReportStartFailure(failure);
  return 1;
}
