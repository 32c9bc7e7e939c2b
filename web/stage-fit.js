// Where the stage, the page's buttons and its messages go in a viewport. The stage is the largest
// 2:3 rectangle that leaves a band of at least kBandMin on two opposite sides of it, centred; the buttons live in one band and the messages in the other, so that
// nothing of the page ever covers the game.

export const kBandMin = 44;
const kSideBandMin = 120;

// Sizes are CSS pixels; the stage lands on whole device pixels (`ratio` of them to a CSS
// pixel), an even number of them wide, so that its picture is exactly 2:3 and never resampled.
export function FitStage(viewWidth, viewHeight, ratio = 1) {
  // The bands lie left and right of the stage where that leaves them room for a column of
  // buttons, and above and below it otherwise, where a line of words fits better.
  const besideWidth = Math.min(viewWidth - 2 * kBandMin, (viewHeight * 2) / 3);
  const tall = (viewWidth - besideWidth) / 2 < kSideBandMin;
  const roomWidth = tall ? viewWidth : Math.max(0, viewWidth - 2 * kBandMin);
  const roomHeight = tall ? Math.max(0, viewHeight - 2 * kBandMin) : viewHeight;
  const across = Math.max(2, Math.floor(Math.min(roomWidth * ratio, (roomHeight * ratio * 2) / 3) / 2) * 2);
  const width = across / ratio;
  const height = (across * 3) / 2 / ratio;
  const stage = {
    x: Math.floor(((viewWidth - width) / 2) * ratio) / ratio,
    y: Math.floor(((viewHeight - height) / 2) * ratio) / ratio,
    width,
    height,
  };
  const first = tall
    ? { x: 0, y: 0, width: viewWidth, height: stage.y }
    : { x: 0, y: 0, width: stage.x, height: viewHeight };
  const second = tall
    ? { x: 0, y: stage.y + height, width: viewWidth, height: viewHeight - stage.y - height }
    : { x: stage.x + width, y: 0, width: viewWidth - stage.x - width, height: viewHeight };
  // Buttons go where a thumb rests: below the stage, or to its right.
  return { stage, controls: { ...second, column: !tall }, messages: first };
}
