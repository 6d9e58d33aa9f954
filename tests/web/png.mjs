// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a PNG file into RGBA pixels with Node's own zlib: 8-bit grey, grey
// with alpha, RGB and RGBA, not interlaced — what browsers' and Qt's
// screenshots are. Anything else throws; it writes nothing.
import { inflateSync } from 'node:zlib';

const kChannels = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// {width, height, rgba}: rgba holds 4 bytes a pixel, rows top down.
export function decodePng(buf) {
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let pos = 8;
  let header;
  const idat = [];
  while (pos < buf.length) {
    const length = buf.readUInt32BE(pos);
    const kind = buf.toString('latin1', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') {
      header = { width: data.readUInt32BE(0), height: data.readUInt32BE(4), depth: data[8],
        type: data[9], interlace: data[12] };
    } else if (kind === 'IDAT') {
      idat.push(data);
    } else if (kind === 'IEND') {
      break;
    }
    pos += 12 + length;
  }
  const channels = header && kChannels[header.type];
  if (!channels || header.depth !== 8 || header.interlace)
    throw new Error(`PNG not read here: ${JSON.stringify(header)}`);
  const { width, height } = header;
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rgba = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  let line = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      line[i] = (src[i] + predictor) & 255;
    }
    for (let x = 0; x < width; ++x) {
      const o = (y * width + x) * 4;
      const s = x * channels;
      if (channels >= 3) {
        rgba[o] = line[s];
        rgba[o + 1] = line[s + 1];
        rgba[o + 2] = line[s + 2];
        rgba[o + 3] = channels === 4 ? line[s + 3] : 255;
      } else {
        rgba[o] = rgba[o + 1] = rgba[o + 2] = line[s];
        rgba[o + 3] = channels === 2 ? line[s + 1] : 255;
      }
    }
    [previous, line] = [line, previous];
  }
  return { width, height, rgba };
}
