// The shipped player files are what the generators in player/ make of their sources.
'use strict';
const { it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const repo = path.resolve(__dirname, '..', '..');

function check(script) {
  return execFileSync(process.execPath, [path.join(repo, script), '--check'], { encoding: 'utf8' });
}

it('data/swfobject.js is the build of player/src, and stays under 45 KiB', () => {
  assert.match(check('player/build.js'), /up to date/);
  const size = fs.statSync(path.join(repo, 'data', 'swfobject.js')).size;
  assert.ok(size < 45 * 1024, 'swfobject.js is ' + size + ' bytes');
});

it('data/swf/ravirareda.diz is the generated movie and a well-formed uncompressed SWF', () => {
  assert.match(check('player/tools/make-swf.js'), /up to date/);
  const swf = fs.readFileSync(path.join(repo, 'data', 'swf', 'ravirareda.diz'));
  assert.equal(swf.toString('latin1', 0, 3), 'FWS');
  assert.equal(swf.readUInt32LE(4), swf.length);
  // Stage rectangle: nbits in the first five bits, then xmin, xmax, ymin, ymax in twips.
  let bit = 64;
  const read = (n) => {
    let v = 0;
    for (let i = 0; i < n; i++, bit++) v = (v << 1) | ((swf[bit >> 3] >> (7 - (bit & 7))) & 1);
    return v;
  };
  const nbits = read(5);
  const [xmin, xmax, ymin, ymax] = [read(nbits), read(nbits), read(nbits), read(nbits)];
  assert.deepEqual([xmin, ymin], [0, 0]);
  assert.ok(xmax / 20 >= 18 && xmax / 20 <= 2880 && ymax / 20 >= 18 && ymax / 20 <= 2880, 'stage size');
  let pos = Math.ceil(bit / 8) + 4; // frame rate and frame count
  const tags = [];
  while (pos < swf.length) {
    const head = swf.readUInt16LE(pos);
    const code = head >> 6, len = head & 63;
    tags.push([code, [...swf.subarray(pos + 2, pos + 2 + len)]]);
    pos += 2 + len;
  }
  assert.deepEqual(tags, [[9, [255, 255, 255]], [1, []], [0, []]]);
});
