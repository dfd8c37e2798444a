// Tab in reading order, as on the desktop: the controls are cut into rows where
// a line across the window touches none of them, or else into columns where a
// line down it touches none, and each part is read the same way in turn.
// Columns whose rows line up are one grid, read row by row.
//
// A block is {rect: [x, y, w, h], ...}; the answer is the blocks in order.

const top = (b) => b.rect[1];
const bottom = (b) => b.rect[1] + b.rect[3] - 1;
const left = (b) => b.rect[0];
const right = (b) => b.rect[0] + b.rect[2] - 1;

function bands(blocks, start, end, across) {
  const sorted = blocks.slice().sort((a, b) => start(a) - start(b) || across(a) - across(b));
  const result = [];
  let reach = 0;
  for (const b of sorted) {
    if (!result.length || start(b) > reach) {
      result.push([]);
      reach = end(b);
    }
    result[result.length - 1].push(b);
    reach = Math.max(reach, end(b));
  }
  return result;
}

const rows = (blocks) => bands(blocks, top, bottom, left);

export function readingOrder(blocks) {
  if (blocks.length <= 1) return blocks.slice();
  let parts = rows(blocks);
  if (parts.length < 2) {
    parts = [];
    for (const column of bands(blocks, left, right, top)) {
      if (parts.length && rows(parts[parts.length - 1].concat(column)).length > 1)
        parts[parts.length - 1] = parts[parts.length - 1].concat(column);
      else parts.push(column);
    }
  }
  if (parts.length < 2) {
    // Blocks lying over one another: top first, then left.
    return blocks.slice().sort((a, b) => top(a) - top(b) || left(a) - left(b));
  }
  return parts.flatMap((part) => readingOrder(part));
}
