// Tab's reading order, as the desktop reads a window: rows from the top down,
// each from left to right; a column beside a panel is read before the panel,
// and columns whose rows line up are one grid read row by row.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readingOrder } from "../../../web/reading-order.js";

const block = (name, x, y, w = 10, h = 10) => ({ name, rect: [x, y, w, h] });
const names = (blocks) => readingOrder(blocks).map((b) => b.name);

const cases = [
  {
    what: "rows from the top, each from the left",
    blocks: [block("c", 0, 40), block("b", 30, 0), block("a", 0, 0)],
    order: ["a", "b", "c"],
  },
  {
    what: "a column of pictures beside a tall panel is read before the panel",
    blocks: [block("panel", 50, 0, 40, 100), block("p2", 0, 30), block("p1", 0, 0), block("p3", 0, 60)],
    order: ["p1", "p2", "p3", "panel"],
  },
  {
    what: "two columns whose rows line up are one grid, read row by row",
    blocks: [block("b1", 30, 0, 10, 20), block("a1", 0, 0, 10, 20), block("a2", 0, 30, 10, 20), block("b2", 30, 30, 10, 20), block("tall", 60, 0, 10, 50)],
    order: ["a1", "b1", "a2", "b2", "tall"],
  },
  {
    what: "blocks lying over one another: top first, then left",
    blocks: [block("under", 5, 5, 50, 50), block("over", 0, 0, 50, 50)],
    order: ["over", "under"],
  },
  { what: "one block", blocks: [block("only", 3, 3)], order: ["only"] },
];

for (const c of cases) test(c.what, () => assert.deepEqual(names(c.blocks), c.order));
