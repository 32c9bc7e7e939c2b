// The page loop and an update of the site in WebKit, the engine of every iPhone browser.

import { EngineLoop } from "./loop.mjs";
import { EngineUpdate } from "./update.mjs";
import { LaunchWebKit } from "./webkit.mjs";

EngineLoop(LaunchWebKit);
EngineUpdate(LaunchWebKit);
