// The page loop and an update of the site in Firefox.

import { EngineLoop } from "./loop.mjs";
import { EngineUpdate } from "./update.mjs";
import { LaunchFirefox } from "./firefox.mjs";

EngineLoop(LaunchFirefox);
EngineUpdate(LaunchFirefox);
