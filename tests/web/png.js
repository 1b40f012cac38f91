// Just enough PNG reading for screenshots: 8-bit RGB or RGBA, not interlaced.
'use strict';
const zlib = require('zlib');

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// { width, height, rgba: Uint8Array }
function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8, width = 0, height = 0, depth = 0, type = 0, interlace = 0;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const kind = buffer.toString('ascii', offset + 4, offset + 8);
    const data = buffer.subarray(offset + 8, offset + 8 + length);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      depth = data[8]; type = data[9]; interlace = data[12];
    } else if (kind === 'IDAT') {
      idat.push(data);
    } else if (kind === 'IEND') {
      break;
    }
    offset += 12 + length;
  }
  if (depth !== 8 || (type !== 2 && type !== 6) || interlace !== 0) {
    throw new Error(`unsupported PNG (depth ${depth}, type ${type}, interlace ${interlace})`);
  }
  const channels = type === 6 ? 4 : 3;
  const stride = width * channels;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += left;
      else if (filter === 2) v += up;
      else if (filter === 3) v += (left + up) >> 1;
      else if (filter === 4) v += paeth(left, up, corner);
      rows[y * stride + x] = v & 255;
    }
  }
  const rgba = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    for (let c = 0; c < 3; c++) rgba[i * 4 + c] = rows[i * channels + c];
    rgba[i * 4 + 3] = channels === 4 ? rows[i * channels + 3] : 255;
  }
  return { width, height, rgba };
}

// The picture sampled at the centre of each of w x h cells: a screenshot of
// the scaled canvas back at view size.
function sampleTo(image, w, h) {
  const out = new Uint8Array(w * h * 4);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const sx = Math.min(image.width - 1, Math.floor((x + 0.5) * image.width / w));
      const sy = Math.min(image.height - 1, Math.floor((y + 0.5) * image.height / h));
      for (let c = 0; c < 4; c++) out[(y * w + x) * 4 + c] = image.rgba[(sy * image.width + sx) * 4 + c];
    }
  }
  return { width: w, height: h, rgba: out };
}

// The share of pixels (of rows `top` to `bottom`) whose colours lie within
// `tolerance` (per channel) of the other picture's: 1 for the same picture.
function colourAgreement(a, b, tolerance, top = 0, bottom = a.height) {
  if (a.width !== b.width || a.height !== b.height) throw new Error('pictures of different sizes');
  let same = 0;
  const n = a.width * (bottom - top);
  for (let i = top * a.width; i < bottom * a.width; i++) {
    let close = true;
    for (let c = 0; c < 3; c++) {
      if (Math.abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]) > tolerance) close = false;
    }
    if (close) same++;
  }
  return same / n;
}

// How much of the two pictures' colours they share, by 16 levels a channel:
// 1 when both hold the same colours in the same amounts, wherever they lie.
function colourOverlap(a, b) {
  const count = (img) => {
    const h = new Map();
    for (let i = 0; i < img.width * img.height; i++) {
      const key = ((img.rgba[i * 4] >> 4) << 8) | ((img.rgba[i * 4 + 1] >> 4) << 4) | (img.rgba[i * 4 + 2] >> 4);
      h.set(key, (h.get(key) || 0) + 1);
    }
    return h;
  };
  const ha = count(a), hb = count(b);
  let shared = 0;
  for (const [key, n] of ha) shared += Math.min(n, hb.get(key) || 0);
  return shared / (a.width * a.height);
}

module.exports = { decodePng, sampleTo, colourAgreement, colourOverlap };
