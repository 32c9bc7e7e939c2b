// A virtual X display of its own for a browser that draws in a window: the X server picks a free
// display number and reports it, so tests running side by side never share one.

import { spawn } from "node:child_process";

export async function StartDisplay() {
  let server;
  const number = await new Promise((resolve, reject) => {
    // Descriptor 3 is where Xvfb writes the number it chose.
    server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
      stdio: ["ignore", "ignore", "pipe", "pipe"],
    });
    let chosen = "";
    let said = "";
    server.stdio[3].on("data", (chunk) => {
      chosen += chunk;
      if (chosen.includes("\n")) resolve(chosen.trim());
    });
    server.stderr.on("data", (chunk) => (said += chunk));
    server.on("error", (error) =>
      reject(new Error(`Xvfb could not start (${error.message}): run bash scripts/deps.sh as root`)),
    );
    server.on("exit", (code) => reject(new Error(`Xvfb stopped (${code}) before it chose a display: ${said}`)));
  });
  return {
    name: `:${number}`,
    close: () => server.kill(),
  };
}
