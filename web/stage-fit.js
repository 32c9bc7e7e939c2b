// Where the stage, the page's buttons and its messages go in a viewport. The stage is the largest
// 2:3 rectangle that fits, centred; what is left are two bands of the border colour, one on each
// side of it. The buttons live in one band and the messages in the other, so neither ever covers
// the game. A band too thin for them leaves only a small corner button.

export const kBandMin = 44;

export function FitStage(viewWidth, viewHeight) {
  const width = Math.min(viewWidth, (viewHeight * 2) / 3);
  const height = (width * 3) / 2;
  const stage = {
    x: (viewWidth - width) / 2,
    y: (viewHeight - height) / 2,
    width,
    height,
  };
  // The bands lie above and below the stage on a tall screen, left and right of it on a wide one.
  const across = viewHeight - height >= viewWidth - width;
  const band = across ? stage.y : stage.x;
  if (band < kBandMin) return { stage, controls: null, messages: null };
  const first = across
    ? { x: 0, y: 0, width: viewWidth, height: band }
    : { x: 0, y: 0, width: band, height: viewHeight };
  const second = across
    ? { x: 0, y: stage.y + height, width: viewWidth, height: band }
    : { x: stage.x + width, y: 0, width: band, height: viewHeight };
  // Buttons go where a thumb rests: below the stage, or to its right.
  return { stage, controls: { ...second, column: !across }, messages: first };
}
