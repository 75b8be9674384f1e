#!/usr/bin/env node
'use strict';
// Writes the weather table ballparks take their monthly climate from:
//   node tools/geo/build_weather.js [output]   (default data/database/weather.txt)
// One comma-separated line per record: nation id, city, state, average wind (mph), twelve
// average temperatures (°F, January to December), twelve chances of rain in a game's hours (%). A record
// with city and state empty covers a whole nation; one with only the state a whole state. Lines
// starting with "/" are comments.
//
// No public climate normals can be installed here, so the values come from a simple model of
// latitude and altitude (see climate() below and data/SOURCES.md). Records: every nation (at its
// capital), every state of nations that play much baseball (at its largest city), and their
// cities of 100,000 people or more or that a league template names.

const fs = require('fs');
const path = require('path');
const { buildModel } = require('./lib/model');
const { fold } = require('./lib/text');

const REPO = path.resolve(__dirname, '..', '..');
const output = process.argv[2] || path.join(REPO, 'data', 'database', 'weather.txt');
const CLUB_CITIES = path.join(__dirname, 'club_cities.txt');

// Monthly climate of a place from its latitude (degrees) and altitude (metres).
//   annual mean  Ta = 27 - 0.7 x max(0, |lat| - 20) - 5.5 x altitude / 1000   (°C)
//   half range   A  = 1 + 0.35 x max(0, |lat| - 12)                            (°C)
//   month m      T  = Ta + A x cos(2 pi (m - peak) / 12), peak mid-July north of the equator and
//                     mid-January south of it
//   rain         R  = base + amp x cos(2 pi (m - wettest) / 12) by latitude band: equatorial
//                     45 +- 10, tropical 35 +- 20 (wet summer), subtropical 25 +- 5,
//                     temperate 30 +- 3 (wettest in May), sub-polar 38 +- 6 (wettest in October);
//                     the south's seasons are six months off; limited to 3..80 (% of days)
//   game rain    G  = max(1, round(R x GAME_HOURS)): the game's sky draws rain at 2 x G % and a
//                     third of those games are rained out, so the table holds the chance that
//                     rain falls in a game's three hours, not on the day
//   wind         W  = 6 + round(|lat| / 9) mph
// Oceans soften the seasons of the west coasts of the northern continents and the interiors
// sharpen them; REGIONS adds dT to the annual mean and multiplies the half range by k there.
const REGIONS = [
  // Pacific coast of North America.
  { dT: 3, k: 0.5, test: (la, lo) => (lo <= -121 && la >= 35 && la <= 60) ||
    (lo <= -116.5 && la >= 30 && la < 35) },
  // Atlantic Europe: the British Isles, the Low Countries, western France.
  { dT: 5, k: 0.4, test: (la, lo) => lo >= -11 && lo < 5 && la >= 43 && la <= 62 },
  // The rest of western and central Europe, the Mediterranean.
  { dT: 3, k: 0.6, test: (la, lo) => lo >= 5 && lo <= 25 && la >= 35 && la <= 62 },
  // The interior of North America.
  { dT: 0, k: 1.25, test: (la, lo) => lo >= -110 && lo <= -85 && la >= 38 },
  // Continental East Asia (northern China, Korea).
  { dT: 0, k: 1.4, test: (la, lo) => lo >= 100 && lo <= 130 && la >= 35 },
];

// The share of a rainy day's hours that a game catches: rain falls for a few hours of a wet day.
const GAME_HOURS = 0.1;

function climate(lat, lon, altitude) {
  const phi = Math.abs(lat);
  const south = lat < 0;
  const region = REGIONS.find((r) => r.test(lat, lon)) || { dT: 0, k: 1 };
  const mean = 27 - 0.7 * Math.max(0, phi - 20) - (5.5 * altitude) / 1000 + region.dT;
  const half = (1 + 0.35 * Math.max(0, phi - 12)) * region.k;
  const peak = south ? 1.1 : 7.1;
  let base;
  let amp;
  let wettest;
  if (phi < 10) [base, amp, wettest] = [45, 10, 7];
  else if (phi < 23.5) [base, amp, wettest] = [35, 20, 7];
  else if (phi < 35) [base, amp, wettest] = [25, 5, 7];
  else if (phi < 50) [base, amp, wettest] = [30, 3, 5];
  else [base, amp, wettest] = [38, 6, 10];
  if (south) wettest = ((wettest + 5) % 12) + 1;
  const temps = [];
  const rain = [];
  for (let m = 1; m <= 12; m++) {
    const c = mean + half * Math.cos((2 * Math.PI * (m - peak)) / 12);
    temps.push(Math.round((c * 9) / 5 + 32));
    const r = base + amp * Math.cos((2 * Math.PI * (m - wettest)) / 12);
    const daily = Math.min(80, Math.max(3, Math.round(r)));
    rain.push(Math.max(1, Math.round(daily * GAME_HOURS)));
  }
  return { wind: 6 + Math.round(phi / 9), temps, rain };
}

function record(nationId, city, state, place) {
  const w = climate(place.lat, place.lon, (place.altitude || 0) * 500);
  return [nationId, city, state, w.wind, ...w.temps, ...w.rain].join(',');
}

function main() {
  const model = buildModel();
  const clubCities = new Set(fs.readFileSync(CLUB_CITIES, 'utf8').split('\n')
    .filter((l) => l.trim() && !l.startsWith('#')).map((l) => fold(l.trim())));
  const safe = (text) => !text.includes(',');
  const lines = [
    '/ Weather table: nation id, city, state, wind (mph), temperature (F) January..December, ' +
    'chance of rain in a game\'s hours (%) January..December',
    '/ Modelled from latitude and altitude; see SOURCES.md. Empty city and state: whole nation; ' +
    'empty city: whole state.',
  ];
  let counts = [0, 0, 0];
  for (const n of model.nations.filter((x) => !x.dropped)) {
    lines.push(record(n.id, '', '', n.capital));
    counts[0]++;
    if (n.bbqual < 3) continue;
    for (const s of n.states) {
      if (!safe(s.name)) continue;
      // A park takes the first record of its city or its state, so the cities come first.
      for (const c of s.cities) {
        if (!safe(c.name)) continue;
        if (c.pop >= 100000 || clubCities.has(fold(c.name))) {
          lines.push(record(n.id, c.name, s.name, c));
          counts[2]++;
        }
      }
      lines.push(record(n.id, '', s.name, s.cities[0]));
      counts[1]++;
    }
  }
  fs.mkdirSync(path.dirname(output), { recursive: true });
  fs.writeFileSync(output, lines.join('\n') + '\n', 'utf8');
  process.stdout.write(`${output}: ${counts[0]} nations, ${counts[1]} states, ` +
    `${counts[2]} cities\n`);
}

if (require.main === module) main();
module.exports = { climate };
