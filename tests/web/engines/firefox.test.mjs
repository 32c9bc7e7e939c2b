// The page loop in Firefox.

import { EngineLoop } from "./loop.mjs";
import { LaunchFirefox } from "./firefox.mjs";

EngineLoop(LaunchFirefox);
