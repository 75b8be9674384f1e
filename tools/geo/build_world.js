#!/usr/bin/env node
'use strict';
// Writes the geography file the program reads into a new world:
//   node tools/geo/build_world.js [output]   (default data/database/world_default.xml)
// Element and attribute names are those of the program's geography reader. Every text is
// Latin-1 (see lib/text.js) written as UTF-8; nations carry their capital id ("capid") so the
// capital survives every complexity filter.

const fs = require('fs');
const path = require('path');
const { buildModel } = require('./lib/model');
const { xmlEscape } = require('./lib/text');

const REPO = path.resolve(__dirname, '..', '..');
const output = process.argv[2] || path.join(REPO, 'data', 'database', 'world_default.xml');

function attrs(pairs) {
  return pairs
    .filter(([, v]) => v !== undefined && v !== null && v !== '')
    .map(([k, v]) => `${k}="${xmlEscape(v)}"`)
    .join(' ');
}

function zoneAttrs(zone) {
  return zone ? [['time_zone', zone.tz.toFixed(2)], ['observes_dst', zone.dst ? '1' : '0']] : [];
}

function coordinate(value) {
  return String(Number(value.toFixed(5)));
}

function write(model) {
  const out = [];
  const line = (tabs, text) => out.push('\t'.repeat(tabs) + text);
  out.push('<?xml version="1.0" encoding="UTF-8"?>', '');
  line(0, `<WORLD ${attrs([['id', 1], ['name', 'default'], ['fileversion', 'geo 1']])}>`);
  line(1, '<CONTINENTS>');
  for (const c of model.continents) {
    line(1, `<CONTINENT ${attrs([['id', c.id], ['name', c.name], ['abbr', c.code], ['dem', c.dem],
      ['pop', c.pop], ['lid', c.lid]])}>`);
    line(2, '<ETHNICITIES>');
    line(2, `<ETHNICITY ${attrs([['lid', c.lid], ['pct', 100]])} />`);
    line(2, '</ETHNICITIES>');
    line(2, '<NATIONS>');
    for (const n of model.nations.filter((x) => x.continent === c.code && !x.dropped)) {
      line(2, `<NATION ${attrs([['id', n.id], ['name', n.name], ['short', n.short],
        ['abbr', n.abbr], ['dem', n.dem], ['pop', n.pop], ['lid', n.lid], ['gender', 0],
        ['bbqual', n.bbqual], ...zoneAttrs(n.zone), ['capid', n.capital.id],
        ['use_hardcoded_ml_player_origins', n.isUsa ? 1 : ''],
        ['this_is_the_usa', n.isUsa ? 1 : '']])}>`);
      line(3, '<ETHNICITIES>');
      for (const [lid, pct] of n.languages) line(3, `<ETHNICITY ${attrs([['lid', lid],
        ['pct', pct]])} />`);
      line(3, '</ETHNICITIES>');
      line(3, '<STATES>');
      for (const s of n.states) {
        line(3, `<STATE ${attrs([['id', s.id], ['name', s.name], ['abbr', s.abbr],
          ...zoneAttrs(s.zone)])}>`);
        line(4, '<CITIES>');
        for (const city of s.cities) {
          line(4, `<CITY ${attrs([['id', city.id], ['name', city.name], ['pop', city.pop],
            ['lat', coordinate(city.lat)], ['long', coordinate(city.lon)],
            ['altitude', city.altitude || '']])} />`);
        }
        line(4, '</CITIES>');
        line(3, '</STATE>');
      }
      line(3, '</STATES>');
      line(2, '</NATION>');
    }
    line(2, '</NATIONS>');
    line(1, '</CONTINENT>');
  }
  line(1, '</CONTINENTS>');
  line(1, '<REGIONS>');
  for (const r of model.regions) {
    line(1, `<REGION ${attrs([['id', r.id], ['name', r.name], ['sort_order', r.sort]])}>`);
    if (r.nations.length) {
      line(2, '<REGION_NATIONS>');
      for (const id of r.nations) line(2, `<REGION_NATION id="${id}" />`);
      line(2, '</REGION_NATIONS>');
    }
    if (r.states.length) {
      line(2, '<REGION_STATES>');
      for (const id of r.states) line(2, `<REGION_STATE id="${id}" />`);
      line(2, '</REGION_STATES>');
    }
    line(1, '</REGION>');
  }
  line(1, '</REGIONS>');
  line(0, '</WORLD>');
  return out.join('\n') + '\n';
}

function main() {
  const model = buildModel();
  fs.mkdirSync(path.dirname(output), { recursive: true });
  fs.writeFileSync(output, write(model), 'utf8');
  for (const message of model.log) process.stderr.write(`note: ${message}\n`);
  const kept = model.nations.filter((n) => !n.dropped);
  process.stdout.write(`${output}: ${kept.length} nations, ${model.states.length} states, ` +
    `${model.cities.length} cities, ${model.regions.length} regions\n`);
}

if (require.main === module) main();
module.exports = { write };
