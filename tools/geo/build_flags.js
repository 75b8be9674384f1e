#!/usr/bin/env node
'use strict';
// Writes a 20 x 14 flag per nation, named by the nation's abbreviation in lower case, plus
// "unknown.png" (18 x 12, the picture shown for an unknown nation) and "mlb.png" (the major
// league's mark in the league chooser):
//   node tools/geo/build_flags.js [folder]   (default data/database/nation_flags)
// Flags come from the public-domain set of Debian's iso-flags-png-320x240; the two nations it
// lacks (the former Netherlands Antilles, Kosovo) and the two marks are drawn here. Needs
// ImageMagick's "convert".

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { buildModel } = require('./lib/model');

const REPO = path.resolve(__dirname, '..', '..');
const FLAGS = '/usr/share/iso-flags-png-320x240';
const folder = process.argv[2] || path.join(REPO, 'data', 'database', 'nation_flags');

// Output settings that keep the files byte-for-byte reproducible.
const STABLE = ['-strip', '-define', 'png:exclude-chunks=date,time', '-define',
  'png:compression-level=9'];

// Five-pointed star polygon, centred on (x, y) with outer radius r.
function star(x, y, r) {
  const pts = [];
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const rr = i % 2 ? r * 0.4 : r;
    pts.push(`${(x + rr * Math.cos(a)).toFixed(1)},${(y + rr * Math.sin(a)).toFixed(1)}`);
  }
  return `polygon ${pts.join(' ')}`;
}

// Drawings on a 320 x 240 canvas.
const DRAWN = {
  // White, a red pale, a blue fess with five white stars.
  an: ['xc:white', '-fill', '#cf142b', '-draw', 'rectangle 134,0 186,239', '-fill', '#012a87',
    '-draw', 'rectangle 0,94 319,146', '-fill', 'white',
    ...[[100, 108], [100, 132], [220, 108], [220, 132], [160, 120]].flatMap(([x, y]) =>
      ['-draw', star(x, y, 11)])],
  // Blue, a gold outline of the country, six white stars in an arc.
  kos: ['xc:#244aa5', '-fill', '#d0a650', '-draw',
    'polygon 120,110 150,92 190,96 214,120 206,160 176,186 140,180 118,150',
    '-fill', 'white', ...[0, 1, 2, 3, 4, 5].flatMap((i) => {
      const a = Math.PI * (1.15 + (i * 0.7) / 5);
      return ['-draw', star(160 + 78 * Math.cos(a), 128 + 58 * Math.sin(a), 10)];
    })],
  // The major league's mark: navy and red halves with a white ball.
  mlb: ['xc:#0a2a5c', '-fill', '#c8102e', '-draw', 'rectangle 160,0 319,239', '-fill', 'white',
    '-draw', 'circle 160,120 160,60', '-stroke', '#c8102e', '-strokewidth', '5', '-fill', 'none',
    '-draw', 'arc 70,50 150,190 -50,50', '-draw', 'arc 170,50 250,190 130,230'],
  // Grey with a dark border: no flag known.
  unknown: ['xc:#b4b4b4', '-fill', 'none', '-stroke', '#505050', '-strokewidth', '16', '-draw',
    'rectangle 8,8 311,231', '-stroke', 'none', '-fill', '#505050', '-draw',
    'rectangle 148,150 172,176', '-draw', 'rectangle 148,64 172,132'],
};
const DRAWN_FOR = { AN: 'an', XK: 'kos' };

function convert(args) {
  execFileSync('convert', args, { stdio: ['ignore', 'ignore', 'inherit'] });
}

// The source pictures show the flag as a rounded tile with a shadow on a transparent margin;
// the crop keeps the flag's face only.
function fromFile(source, size, target) {
  convert([source, '-crop', '252x172+34+34', '+repage', '-background', 'white', '-alpha',
    'remove', '-alpha', 'off', '-resize', `${size}!`, ...STABLE, target]);
}

function drawn(name, size, target) {
  convert(['-size', '320x240', ...DRAWN[name], '-resize', `${size}!`, ...STABLE, target]);
}

function main() {
  const model = buildModel();
  fs.mkdirSync(folder, { recursive: true });
  for (const f of fs.readdirSync(folder)) if (f.endsWith('.png')) fs.unlinkSync(path.join(folder, f));
  let count = 0;
  for (const n of model.nations.filter((x) => !x.dropped)) {
    const target = path.join(folder, `${n.abbr.toLowerCase()}.png`);
    if (DRAWN_FOR[n.cc]) {
      drawn(DRAWN_FOR[n.cc], '20x14', target);
    } else {
      const source = path.join(FLAGS, `${n.cc.toLowerCase()}.png`);
      if (!fs.existsSync(source)) throw new Error(`no flag picture for ${n.cc}`);
      fromFile(source, '20x14', target);
    }
    count++;
  }
  drawn('mlb', '20x14', path.join(folder, 'mlb.png'));
  drawn('unknown', '18x12', path.join(folder, 'unknown.png'));
  process.stdout.write(`${folder}: ${count} nation flags, mlb.png, unknown.png\n`);
}

if (require.main === module) main();
