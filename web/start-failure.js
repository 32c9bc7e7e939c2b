// What a player reads when the game cannot start on this browser: what is missing and what to try.

function HasWebGl() {
  try {
    const canvas = document.createElement("canvas");
    return !!(canvas.getContext("webgl") || canvas.getContext("experimental-webgl"));
  } catch {
    return false;
  }
}

export function StartFailure(why) {
  if (why === "webgl" || !HasWebGl()) {
    return (
      "Dice Delve draws with WebGL, and this browser has it switched off or cannot use it on this device. " +
      "Turn on hardware acceleration (or WebGL) in the browser's settings, update the browser, or open " +
      "the game in another browser."
    );
  }
  return "The game could not start in this browser. Reload the page; if that does not help, update the browser or try another one.";
}
