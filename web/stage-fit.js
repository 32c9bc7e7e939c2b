// Where the stage, the page's buttons and its messages go in a viewport. The stage is the largest
// 2:3 rectangle that fits, centred; what is left are two bands of the border colour, one on each
// side of it. The buttons live in one band and the messages in the other, so neither ever covers
// the game. A band too thin for them leaves only a small corner button.

export const kBandMin = 44;

// Sizes are CSS pixels; the stage lands on whole device pixels (`ratio` of them to a CSS
// pixel), an even number of them wide, so that its picture is exactly 2:3 and never resampled.
export function FitStage(viewWidth, viewHeight, ratio = 1) {
  const across = Math.floor(Math.min(viewWidth * ratio, (viewHeight * ratio * 2) / 3) / 2) * 2;
  const width = across / ratio;
  const height = (across * 3) / 2 / ratio;
  const stage = {
    x: Math.floor(((viewWidth - width) / 2) * ratio) / ratio,
    y: Math.floor(((viewHeight - height) / 2) * ratio) / ratio,
    width,
    height,
  };
  // The bands lie above and below the stage on a tall screen, left and right of it on a wide one.
  const tall = viewHeight - height >= viewWidth - width;
  const band = tall ? stage.y : stage.x;
  if (band < kBandMin) return { stage, controls: null, messages: null };
  const first = tall
    ? { x: 0, y: 0, width: viewWidth, height: stage.y }
    : { x: 0, y: 0, width: stage.x, height: viewHeight };
  const second = tall
    ? { x: 0, y: stage.y + height, width: viewWidth, height: viewHeight - stage.y - height }
    : { x: stage.x + width, y: 0, width: viewWidth - stage.x - width, height: viewHeight };
  // Buttons go where a thumb rests: below the stage, or to its right.
  return { stage, controls: { ...second, column: !tall }, messages: first };
}
