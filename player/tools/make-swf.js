#!/usr/bin/env node
// Writes data/swf/ravirareda.diz: the smallest valid Flash movie, so that an old Flash host
// that still loads the exported NAME.swf finds a well-formed movie. One empty frame on a white
// 200 x 220 stage (the Small calendar); the page draws the calendar with the script player.
//   node player/tools/make-swf.js          write the file
//   node player/tools/make-swf.js --check  fail when the file differs from what this writes
'use strict';
const fs = require('fs');
const path = require('path');

const target = path.resolve(__dirname, '..', '..', 'data', 'swf', 'ravirareda.diz');
const TWIPS = 20;

// Bits written most significant first, as the RECT record of the header wants them.
function bitWriter() {
  const bits = [];
  return {
    put(value, count) {
      for (let i = count - 1; i >= 0; i--) bits.push((value >> i) & 1);
    },
    bytes() {
      while (bits.length % 8) bits.push(0);
      const out = [];
      for (let i = 0; i < bits.length; i += 8) out.push(bits.slice(i, i + 8).reduce((a, b) => (a << 1) | b, 0));
      return Buffer.from(out);
    }
  };
}

function rect(xmin, xmax, ymin, ymax) {
  const values = [xmin, xmax, ymin, ymax];
  // Signed fields: enough bits for the largest value plus the sign bit.
  const nbits = Math.max(...values.map((v) => Math.abs(v).toString(2).length)) + 1;
  const w = bitWriter();
  w.put(nbits, 5);
  for (const v of values) w.put(v & ((1 << nbits) - 1), nbits);
  return w.bytes();
}

// A short tag header: code in the upper ten bits, length (under 63) in the lower six.
function tag(code, body = Buffer.alloc(0)) {
  const header = Buffer.alloc(2);
  header.writeUInt16LE((code << 6) | body.length);
  return Buffer.concat([header, body]);
}

function movie(width, height) {
  const frameRate = Buffer.from([0x00, 12]); // 12.0 frames per second, 8.8 fixed point
  const frameCount = Buffer.alloc(2);
  frameCount.writeUInt16LE(1);
  const body = Buffer.concat([
    rect(0, width * TWIPS, 0, height * TWIPS),
    frameRate,
    frameCount,
    tag(9, Buffer.from([0xff, 0xff, 0xff])), // SetBackgroundColor: white
    tag(1), // ShowFrame
    tag(0) // End
  ]);
  const header = Buffer.alloc(8);
  header.write('FWS', 0, 'latin1'); // uncompressed
  header.writeUInt8(7, 3); // the version the script form asks for ("7,0,0,0")
  header.writeUInt32LE(8 + body.length, 4);
  return Buffer.concat([header, body]);
}

const bytes = movie(200, 220);
if (process.argv.includes('--check')) {
  const current = fs.existsSync(target) ? fs.readFileSync(target) : Buffer.alloc(0);
  if (!current.equals(bytes)) {
    console.error('data/swf/ravirareda.diz is not what player/tools/make-swf.js writes');
    process.exit(1);
  }
  console.log('data/swf/ravirareda.diz is up to date (' + bytes.length + ' bytes)');
} else {
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.writeFileSync(target, bytes);
  console.log('wrote data/swf/ravirareda.diz (' + bytes.length + ' bytes)');
}
