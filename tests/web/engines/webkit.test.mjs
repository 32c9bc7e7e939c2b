// The page loop in WebKit, the engine of every iPhone browser.

import { EngineLoop } from "./loop.mjs";
import { LaunchWebKit } from "./webkit.mjs";

EngineLoop(LaunchWebKit);
