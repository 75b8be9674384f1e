'use strict';
// Builds the game's geography (continents, nations, states, cities, regions) from the public data
// sets. The result is deterministic: the same package versions give the same ids and values.
//
// Ids: nations as laid down in tables.js; states numbered from 1 in nation order; cities keep
// their GeoNames ids (stable across data refreshes, so saved games keep valid city ids), except
// the few capitals whose ids the program fixes.

const fs = require('fs');
const path = require('path');
const src = require('./sources');
const T = require('./tables');
const { toLatin1, fold, matchKey } = require('./text');

const CLUB_CITIES_FILE = path.join(__dirname, '..', 'club_cities.txt');

function buildModel() {
  const log = [];
  const iso = src.isoCountries();
  const facts = src.countryFacts();
  const codes = src.countryCodesAndDemonyms();

  const nations = makeNations(iso, facts, codes, log);
  const byCc = new Map(nations.map((n) => [n.cc, n]));
  const continents = T.CONTINENTS.map((c) => ({ ...c, pop: 0 }));
  for (const n of nations) continents.find((c) => c.code === n.continent).pop += n.pop;

  const { states, cities } = makeStatesAndCities(nations, byCc, iso, facts, log);
  assignTimeZones(nations);
  const regions = makeRegions(nations, byCc, states);
  return { continents, nations, states, cities, regions, log };
}

// ---------------------------------------------------------------------------------------------
// Nations

function makeNations(iso, facts, codes, log) {
  const excluded = new Set([...T.EXCLUDED, ...Object.keys(T.MERGED)]);
  const list = [];
  for (const c of iso) {
    if (excluded.has(c.alpha_2)) continue;
    const name = T.NATION_NAMES[c.alpha_2] || c.common_name || c.name.replace(/,.*/, '');
    list.push({ cc: c.alpha_2, name: toLatin1(name), alpha3: c.alpha_3, isoNames: [c.name,
      c.common_name, c.official_name].filter(Boolean) });
  }
  for (const e of T.EXTRA_NATIONS) list.push({ cc: e.cc, name: e.name, alpha3: e.abbr,
    isoNames: [], extra: e });

  // Ids: alphabetical run, then the later additions.
  const later = new Set(T.LATER_ADDITIONS);
  const run = list.filter((n) => !later.has(n.cc))
    .sort((a, b) => (fold(a.name) < fold(b.name) ? -1 : fold(a.name) > fold(b.name) ? 1 : 0));
  const tail = T.LATER_ADDITIONS.map((cc) => list.find((n) => n.cc === cc));
  const retired = new Set(T.RETIRED_IDS);
  let id = 1;
  for (const n of [...run, ...tail]) {
    if (T.FIXED_NATION_IDS[n.cc]) {
      n.id = T.FIXED_NATION_IDS[n.cc];
      continue;
    }
    while (retired.has(id)) id++;
    n.id = id++;
  }
  for (const [cc, want] of Object.entries(T.EXPECTED_NATION_IDS)) {
    const n = list.find((x) => x.cc === cc);
    if (!n || n.id !== want) throw new Error(`nation ${cc} has id ${n && n.id}, expected ${want}`);
  }

  const quality = {};
  for (const [q, ccs] of Object.entries(T.QUALITY)) for (const cc of ccs) quality[cc] = Number(q);
  const populations = populationIndex();
  const usedAbbr = new Set();

  for (const n of list.sort((a, b) => a.id - b.id)) {
    const f = facts[n.cc] || {};
    const k = codes[n.cc] || { ioc: '', demonym: '', names: [] };
    n.continent = T.CONTINENT_OVERRIDES[n.cc] || (n.extra && n.extra.continent) || f.continent;
    n.short = T.SHORT_NAMES[n.cc] || '';
    n.dem = toLatin1((n.extra && n.extra.dem) || k.demonym || '');
    let abbr = (n.extra && n.extra.abbr) || k.ioc || n.alpha3;
    if (usedAbbr.has(abbr)) abbr = n.alpha3;
    if (usedAbbr.has(abbr)) throw new Error(`abbreviation ${abbr} used twice`);
    usedAbbr.add(abbr);
    n.abbr = abbr;
    n.bbqual = quality[n.cc] || 0;
    n.capitalName = (n.extra && n.extra.capital) || f.capital || '';
    n.languages = languageShares(n.cc, n.continent, f.languages || []);
    n.lid = n.languages[0][0];
    const names = [n.name, n.short, ...n.isoNames, f.name, ...(f.alias || []), ...k.names];
    n.pop = T.POPULATIONS[n.cc] || 0;
    for (const nm of names) {
      if (!n.pop && nm && populations.has(fold(nm))) {
        n.pop = populations.get(fold(nm));
        break;
      }
    }
    if (!n.pop) log.push(`no population for nation ${n.cc} ${n.name}; the reader derives it`);
    n.isUsa = n.cc === 'US';
  }
  return list;
}

function populationIndex() {
  const out = new Map();
  const aliases = { 'the democratic republic of congo': 'dr congo', 'holy see (vatican city state)':
    'vatican city', 'libyan arab jamahiriya': 'libya', 'fiji islands': 'fiji',
  'east timor': 'timor-leste', 'virgin islands, british': 'virgin islands (british)',
  'virgin islands, u.s.': 'virgin islands (u.s.)' };
  for (const { country, population } of src.countryPopulations()) {
    if (!population) continue;
    const key = fold(country);
    out.set(key, Number(population));
    if (aliases[key]) out.set(aliases[key], Number(population));
  }
  return out;
}

function parseShares(text) {
  return text.trim().split(/\s+/).map((pair) => pair.split(':').map(Number));
}

function languageShares(cc, continent, iso639) {
  if (T.LANGUAGE_SHARES[cc]) return parseShares(T.LANGUAGE_SHARES[cc]);
  if (T.CARIBBEAN_ENGLISH.includes(cc)) return parseShares('20:60 19:40');
  if (continent === 'AF' && !['ar'].includes(iso639[0])) return [[19, 100]];
  const lid = T.LANGUAGE_BY_ISO639[iso639[0]];
  return [[lid !== undefined ? lid : T.LANGUAGE_BY_CONTINENT[continent], 100]];
}

// ---------------------------------------------------------------------------------------------
// States and cities

function makeStatesAndCities(nations, byCc, iso, facts, log) {
  const admin1 = src.admin1Names();
  const subdivisions = src.isoSubdivisions();
  const isoByCode = new Map(iso.map((c) => [c.alpha_2, c]));
  const required = new Set(fs.readFileSync(CLUB_CITIES_FILE, 'utf8').split('\n')
    .map((l) => l.trim()).filter((l) => l && !l.startsWith('#')).map((l) => fold(l)));
  const altitude = new Map(T.ALTITUDES.map(([cc, name, m]) => [`${cc}|${fold(name)}`, m]));

  // Group GeoNames cities by nation and by subdivision.
  const perNation = new Map();
  let untransliterated = 0;
  for (const c of src.cities()) {
    const cc = T.MERGED[c.country] || c.country;
    const nation = byCc.get(cc);
    if (!nation) continue;
    const name = toLatin1(T.CITY_NAMES[`${c.country}|${c.name}`] || c.name);
    if (!name || name.includes(',')) {
      untransliterated++;
      continue;
    }
    (perNation.get(nation) || perNation.set(nation, []).get(nation)).push({
      geonamesId: c.cityId, name, origin: c.country, admin: c.adminCode || '',
      feature: c.featureCode, pop: c.population || 0, lat: c.loc.coordinates[1],
      lon: c.loc.coordinates[0],
    });
  }
  if (untransliterated) log.push(`${untransliterated} cities skipped: name not in Latin script`);

  const states = [];
  const cities = [];
  const fixedIds = new Set(Object.values(T.FIXED_CAPITAL_IDS));
  for (const nation of nations) {
    const all = (perNation.get(nation) || []).sort((a, b) => b.pop - a.pop || a.geonamesId -
      b.geonamesId);
    if (!all.length) {
      log.push(`nation ${nation.cc} ${nation.name} has no city and is left out`);
      nation.dropped = true;
      continue;
    }
    const capital = chooseCapital(nation, all);
    // Cities whose subdivision has no name in the data share one state per country of origin.
    const stateOf = (c) => (admin1[`${c.origin}.${c.admin}`] ? `${c.origin}.${c.admin}`
      : `${c.origin}.`);
    const largestOfState = new Map();
    for (const c of all) if (!largestOfState.has(stateOf(c))) largestOfState.set(stateOf(c), c);
    if (capital.pop < 1000) capital.pop = 1000;
    const min = T.MIN_CITY_POPULATION[nation.bbqual];
    const requiredSeen = new Set();
    const kept = all.filter((c) => {
      const key = fold(c.name);
      const isRequired = nation.bbqual >= 3 && required.has(key) && !requiredSeen.has(key);
      if (isRequired) requiredSeen.add(key);
      const stateSeat = largestOfState.get(stateOf(c)) === c && (c.pop >= 5000 ||
        nation.bbqual >= 3);
      return c === capital || (c.pop > 0 && (c.pop >= min || stateSeat || isRequired));
    });

    // Subdivisions of the kept cities.
    const groups = new Map();
    for (const c of kept) (groups.get(stateOf(c)) || groups.set(stateOf(c), []).get(stateOf(c)))
      .push(c);
    const nationStates = [];
    const usedAbbr = new Set();
    const isoSubs = subdivisions.filter((s) => s.code.startsWith(`${nation.cc}-`) ||
      [...groups.values()].some((g) => s.code.startsWith(`${g[0].origin}-`)));
    for (const [key, members] of groups) {
      const { origin, admin } = members[0];
      let name = admin1[key] ? toLatin1(admin1[key]) : null;
      if (!name && origin !== nation.cc) {
        name = toLatin1(isoByCode.get(origin).name.replace(/\s*\(.*\)/, ''));
      }
      if (!name) name = nation.name;
      let match = stateAbbreviation(origin, admin, name, isoSubs);
      if (!match.abbr && origin !== nation.cc && !admin1[key]) match = { abbr: origin, exact: true };
      nationStates.push({ key, name, match, nation, members,
        pop: members.reduce((s, c) => s + c.pop, 0) });
    }
    // Exact matches take their code first, so a loose match cannot steal it.
    for (const exact of [true, false]) {
      for (const s of nationStates) {
        if (s.match.exact !== exact) continue;
        s.abbr = s.match.abbr && !usedAbbr.has(s.match.abbr) ? s.match.abbr : '';
        if (s.abbr) usedAbbr.add(s.abbr);
      }
    }
    nationStates.sort((a, b) => b.pop - a.pop || (a.name < b.name ? -1 : 1));
    for (const s of nationStates) {
      s.id = states.length + 1;
      states.push(s);
      for (const c of s.members) {
        c.id = c === capital && T.FIXED_CAPITAL_IDS[nation.cc] ? T.FIXED_CAPITAL_IDS[nation.cc]
          : c.geonamesId;
        if (c.id === c.geonamesId && fixedIds.has(c.id)) {
          throw new Error(`GeoNames id ${c.id} clashes with a fixed capital id`);
        }
        c.state = s;
        c.nation = nation;
        const alt = altitude.get(`${c.origin}|${fold(c.name)}`);
        c.altitude = alt ? Math.round(alt / 500) : 0;
        cities.push(c);
      }
      s.cities = s.members;
      delete s.members;
    }
    nation.capital = capital;
    nation.states = nationStates;
  }
  const ids = new Set();
  for (const c of cities) {
    if (ids.has(c.id)) throw new Error(`city id ${c.id} used twice`);
    ids.add(c.id);
  }
  return { states, cities };
}

function chooseCapital(nation, all) {
  const want = fold(nation.capitalName);
  const seatOrigin = (nation.extra && nation.extra.capitalFrom) || nation.cc;
  const seats = all.filter((c) => c.feature === 'PPLC' && c.origin === seatOrigin);
  return seats.find((c) => fold(c.name) === want) || seats[0] ||
    all.find((c) => fold(c.name) === want) || all[0];
}

// The ISO 3166-2 code (the part after the hyphen) of a GeoNames subdivision, when one of the
// country's ISO subdivisions has the same code or an equivalent name; else empty. "exact"
// tells a match by code or full name from one by a shared beginning.
function stateAbbreviation(origin, admin, name, isoSubs) {
  const mine = isoSubs.filter((s) => s.code.startsWith(`${origin}-`));
  const suffix = (s) => s.code.slice(origin.length + 1);
  // Numeric codes make poor abbreviations; the reader then derives one from the name.
  const lettered = mine.filter((s) => /[A-Z]/.test(suffix(s)));
  const byCode = lettered.find((s) => suffix(s) === admin);
  if (byCode) return { abbr: suffix(byCode), exact: true };
  const key = matchKey(name);
  if (!key) return { abbr: '', exact: false };
  const names = (s) => s.name.replace(/\[.*\]/, '').split(/\s*[/]\s*/).map(matchKey);
  const pick = (list) => (list.length ? suffix(list.find((s) => !s.parent) || list[0]) : '');
  const exact = lettered.filter((s) => names(s).includes(key));
  if (exact.length) return { abbr: pick(exact), exact: true };
  const loose = lettered.filter((s) => names(s).some((n) => n && (n.startsWith(`${key} `) ||
    key.startsWith(`${n} `) || commonPrefix(n, key) >= 5)));
  return { abbr: loose.length === 1 ? suffix(loose[0]) : '', exact: false };
}

function commonPrefix(a, b) {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i++;
  return i;
}

// ---------------------------------------------------------------------------------------------
// Time zones: every city takes the zone of its country whose principal place lies nearest; a
// state takes the zone most of its people live in by that rule (or the hand-set one of
// STATE_ZONES), and the nation its capital's state's. States are written with their zone only
// in nations that span several zones.

function assignTimeZones(nations) {
  const zones = src.timeZones();
  const cache = new Map();
  const zoneInfo = (zone) => {
    if (!cache.has(zone)) {
      const jan = src.utcOffsetHours(zone, new Date(Date.UTC(2023, 0, 15, 12)));
      const jul = src.utcOffsetHours(zone, new Date(Date.UTC(2023, 6, 15, 12)));
      cache.set(zone, { tz: Math.min(jan, jul), dst: jan !== jul });
    }
    return cache.get(zone);
  };
  const nearest = (c) => {
    const from = (c.nation.extra && c.nation.extra.tzFrom && c.origin === c.nation.cc)
      ? c.nation.extra.tzFrom : c.origin;
    let best = null;
    let bestD = Infinity;
    for (const z of zones[from] || []) {
      const dLat = z.lat - c.lat;
      const dLon = (z.lon - c.lon) * Math.cos((c.lat * Math.PI) / 180);
      const d = dLat * dLat + dLon * dLon;
      if (d < bestD) {
        bestD = d;
        best = z.zone;
      }
    }
    return best;
  };
  for (const n of nations) {
    if (n.dropped) continue;
    for (const s of n.states) {
      const fixed = T.STATE_ZONES[`${n.cc}-${s.abbr || s.name}`];
      if (fixed) {
        s.zoneName = fixed;
      } else {
        const votes = new Map();
        for (const c of s.cities) votes.set(nearest(c), (votes.get(nearest(c)) || 0) + c.pop);
        s.zoneName = [...votes].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1))[0][0];
      }
      s.zone = s.zoneName ? zoneInfo(s.zoneName) : null;
    }
    n.zone = n.capital.state.zone;
    const same = (a, b) => a && b && a.tz === b.tz && a.dst === b.dst;
    n.multiZone = n.states.some((s) => !same(s.zone, n.zone));
    if (!n.multiZone) for (const s of n.states) s.zone = null;
  }
}

// ---------------------------------------------------------------------------------------------
// Regions: the ten automatic ones (their members follow the baseball quality at every load),
// then regions of origin.

function makeRegions(nations, byCc, states) {
  const regions = [];
  let id = 1;
  for (const q of [0, 1, 2, 3, 4, 5]) {
    regions.push({ id: id++, name: `AUTO-REGION: Baseball Quality ${q} Nations`, sort: id - 1,
      nations: [], states: [] });
  }
  for (const q of [1, 2, 3, 4]) {
    regions.push({ id: id++, name: `AUTO-REGION: Baseball Quality ${q}+ Nations`, sort: id - 1,
      nations: [], states: [] });
  }
  for (const r of T.REGIONS) {
    let members = [];
    let memberStates = [];
    if (r.nations) members = r.nations.map((cc) => byCc.get(cc));
    if (r.continent) members = nations.filter((n) => n.continent === r.continent);
    if (r.states) {
      const [cc, abbrs] = r.states;
      memberStates = abbrs.map((a) => states.find((s) => s.nation.cc === cc && s.abbr === a));
    }
    if (members.some((n) => !n) || memberStates.some((s) => !s)) {
      throw new Error(`region ${r.name} names an unknown member`);
    }
    regions.push({ id: id++, name: r.name, sort: 100 + regions.length,
      nations: members.filter((n) => !n.dropped).map((n) => n.id),
      states: memberStates.map((s) => s.id) });
  }
  return regions;
}

module.exports = { buildModel };
