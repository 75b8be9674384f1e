'use strict';
// Hand-authored facts for the geography: names the game looks nations up by, how much baseball
// each nation plays, which of the game's name cultures ("languages") its people get, and the id
// order that saved games and the program's built-in nation table rely on.

// Continents in id order (ids 1..6 follow alphabetical order of the names).
const CONTINENTS = [
  { code: 'AF', id: 1, name: 'Africa', dem: 'African', lid: 19 },
  { code: 'AS', id: 2, name: 'Asia', dem: 'Asian', lid: 4 },
  { code: 'EU', id: 3, name: 'Europe', dem: 'European', lid: 7 },
  { code: 'NA', id: 4, name: 'North America', dem: 'North American', lid: 0 },
  { code: 'OC', id: 5, name: 'Oceania', dem: 'Oceanian', lid: 28 },
  { code: 'SA', id: 6, name: 'South America', dem: 'South American', lid: 1 },
];

// Territories without a settled population; they would be dropped by the reader anyway.
const EXCLUDED = ['AQ', 'BV', 'HM', 'UM', 'GS', 'TF', 'IO'];

// The former Netherlands Antilles stay one nation: the game's origin tables name it, and players
// from Curaçao, Bonaire and Sint Maarten have always been counted under it.
const MERGED = { CW: 'AN', BQ: 'AN', SX: 'AN' };

// Nations that are not in ISO 3166-1: the country whose seat of government is their capital
// (capitalFrom) and whose time zones they share (tzFrom), where that is another code.
const EXTRA_NATIONS = [
  { cc: 'AN', name: 'Netherlands Antilles', continent: 'NA', dem: 'Antillean', abbr: 'AHO',
    capital: 'Willemstad', capitalFrom: 'CW' },
  { cc: 'XK', name: 'Kosovo', continent: 'EU', dem: 'Kosovar', abbr: 'KOS', capital: 'Pristina',
    tzFrom: 'RS' },
];

// Names as the game spells them (the league templates and origin tables look nations up by these
// exact texts); everything else takes the ISO common name, or the ISO name cut at its comma.
const NATION_NAMES = {
  US: 'The United States', NL: 'The Netherlands', KR: 'South Korea', KP: 'North Korea',
  TW: 'Taiwan', VA: 'Vatican City', RU: 'Russia', CZ: 'Czech Republic', TR: 'Turkey',
  VG: 'Virgin Islands (British)', VI: 'Virgin Islands (U.S.)', CI: 'Ivory Coast',
  CD: 'DR Congo', CG: 'Congo', FM: 'Micronesia', GB: 'United Kingdom', MK: 'North Macedonia',
  SZ: 'Swaziland', TL: 'Timor-Leste', CV: 'Cape Verde', BN: 'Brunei', LA: 'Laos', SY: 'Syria',
  IR: 'Iran', MD: 'Moldova', TZ: 'Tanzania', VN: 'Vietnam', BO: 'Bolivia', VE: 'Venezuela',
  PS: 'Palestine', MO: 'Macau', FK: 'Falkland Islands', MM: 'Burma', SH: 'Saint Helena',
  MF: 'Saint Martin', PN: 'Pitcairn Islands', CC: 'Cocos Islands', SJ: 'Svalbard',
};
// Short names sort and list a nation where a reader looks for it.
const SHORT_NAMES = { US: 'United States', NL: 'Netherlands' };

// Nation ids: nations in alphabetical order of their names, skipping ids that belonged to
// nations no longer in the list, then the later additions in this order. Niue keeps id 252.
const RETIRED_IDS = [52, 87, 113, 127, 159, 170, 201, 224];
const LATER_ADDITIONS = ['AX', 'GG', 'IM', 'JE', 'XK', 'ME', 'RS', 'SS', 'PS', 'BL', 'MF', 'CX',
  'CC', 'NF', 'NU'];
const FIXED_NATION_IDS = { NU: 252 };
// Capitals whose city ids are fixed (the program's built-in nation table names them).
const FIXED_CAPITAL_IDS = { AF: 36236, CN: 73254, US: 87845, NU: 89942 };
// Ids that must land where the built-in nation table expects them.
const EXPECTED_NATION_IDS = { AF: 1, AL: 2, AD: 5, CN: 42, US: 206, VA: 225, VG: 228, NU: 252 };

// Baseball quality 0..5 (0 for every nation not listed).
const QUALITY = {
  5: ['US', 'DO', 'VE', 'PR', 'CA', 'CU', 'MX', 'JP'],
  4: ['AU', 'PA', 'CO', 'TW', 'AN', 'KR', 'NI', 'NL'],
  3: ['AW', 'BR', 'DE', 'IT', 'BS', 'CZ', 'GB', 'ZA', 'HN', 'JM', 'ES'],
  2: ['FR', 'BE', 'AT', 'RU', 'GT', 'SV', 'VI', 'GU', 'SE', 'HR', 'CR', 'BZ', 'NZ', 'HK', 'IL',
    'PH', 'UA', 'LT'],
  1: ['CN', 'PL', 'SK', 'SI', 'GR', 'TR', 'NO', 'DK', 'FI', 'IE', 'CH', 'PT', 'SM', 'MT', 'BG',
    'RS', 'RO', 'HU', 'LV', 'EE', 'BY', 'IN', 'PK', 'ID', 'TH', 'VN', 'SG', 'MY', 'MO', 'MN',
    'KP', 'KZ', 'UZ', 'AR', 'CL', 'PE', 'EC', 'BO', 'PY', 'UY', 'GY', 'SR', 'TT', 'BB', 'AG',
    'KN', 'LC', 'VC', 'GD', 'DM', 'HT', 'KY', 'BM', 'VG', 'TC', 'AS', 'MP', 'FJ', 'PW', 'FM',
    'MH', 'WS', 'TO', 'NC', 'PF', 'UG'],
};

// The game's name cultures ("languages") by id.
const LANGUAGE = {
  US_MODERN: 0, HISPANIC: 1, JAPANESE: 2, KOREAN: 3, CHINESE: 4, PORTUGESE: 5, DUTCH: 6,
  GERMAN: 7, FRENCH: 8, ITALIAN: 9, SCANDINAVIAN: 10, FINNISH: 11, SWEDISH: 12, RUSSIAN: 13,
  CZECH: 14, POLISH: 15, SCOTTISH: 16, ARABIC: 17, IRISH: 18, AFRICAN: 19, UK: 20,
  ALBANIAN: 21, SERBIAN: 22, GREEK: 23, TURKISH: 24, DANISH: 25, ARMENIAN: 26, INDIAN: 27,
  AUSTRALIAN: 28, AZERBAIJAN: 29, POLYNESIAN: 30, AUSTRIAN: 31, CANADIAN: 32, FILIPINO: 34,
  ROMANIAN: 35, INDONESIAN: 36, PAKISTANI: 37, VIETNAMESE: 38,
};

// Name-culture shares per nation, "language:weight" pairs; the first is the main one.
const LANGUAGE_SHARES = {
  // 2500 modern U.S., 420 Hispanic and a trace of every other culture but the historical one.
  US: '0:2500 1:420 ' + [2, 3, 4, ...range(7, 32), ...range(34, 38)].map((l) => `${l}:2`).join(' '),
  CA: '32:78 8:22', GB: '20:85 16:10 18:5', IE: '18:100', AU: '28:100', NZ: '28:80 30:20',
  AD: '1:70 5:10 8:20', AL: '21:97 23:3', AF: '17:100', VG: '19:100', BE: '6:60 8:40',
  CH: '7:65 8:25 9:10', LU: '8:50 7:50', AT: '31:100', AW: '1:60 6:40', AN: '6:40 1:30 19:30',
  SR: '6:40 27:35 19:25', JP: '2:100', KR: '3:100', KP: '3:100', TW: '4:100', CN: '4:100',
  HK: '4:100', MO: '4:90 5:10', SG: '4:75 36:15 27:10', MY: '36:70 4:20 27:10', ID: '36:100',
  BN: '36:100', TL: '36:70 5:30', PH: '34:90 1:10', VN: '38:100', TH: '38:100', LA: '38:100',
  KH: '38:100', MM: '38:100', IN: '27:100', NP: '27:100', BD: '27:100', LK: '27:100',
  BT: '27:100', MV: '27:100', PK: '37:100', IR: '17:100', IL: '0:50 13:25 17:25',
  CY: '23:80 24:20', TR: '24:100', AZ: '29:100', AM: '26:100', GE: '26:100', KZ: '13:70 24:30',
  UZ: '24:60 13:40', TM: '24:60 13:40', KG: '24:60 13:40', TJ: '24:60 13:40', MN: '13:100',
  RU: '13:100', BY: '13:100', UA: '13:100', PL: '15:100', CZ: '14:100', SK: '14:100',
  HU: '14:100', SI: '22:100', HR: '22:100', BA: '22:100', RS: '22:100', ME: '22:100',
  MK: '22:100', BG: '22:100', XK: '21:90 22:10', GR: '23:100', RO: '35:100', MD: '35:100',
  LT: '15:100', LV: '13:100', EE: '11:100', FI: '11:100', SE: '12:100', AX: '12:100',
  NO: '10:100', IS: '10:100', SJ: '10:100', DK: '25:100', FO: '25:100', GL: '25:100',
  DE: '7:100', LI: '7:100', FR: '8:100', MC: '8:100', IT: '9:100', SM: '9:100', VA: '9:100',
  ES: '1:100', PT: '5:100', BR: '5:100', MT: '9:50 20:50', GI: '20:70 1:30', GG: '20:100',
  JE: '20:100', IM: '20:100', HT: '8:60 19:40', GP: '8:60 19:40', MQ: '8:60 19:40',
  GF: '8:60 19:40', RE: '8:70 19:20 27:10', YT: '19:70 8:30', PM: '8:100', BL: '8:100',
  MF: '8:100', NC: '8:60 30:40', PF: '30:60 8:40', WF: '30:80 8:20', VU: '30:100',
  SB: '30:100', PG: '30:100', FJ: '30:60 27:40', MU: '27:60 8:20 19:20', SC: '19:60 8:40',
  CV: '19:70 5:30', ST: '19:70 5:30', GW: '19:70 5:30', AO: '19:70 5:30', MZ: '19:70 5:30',
  GQ: '19:80 1:20', EH: '17:100', DZ: '17:80 8:20', MA: '17:80 8:20', TN: '17:80 8:20',
  EG: '17:100', LY: '17:100', SD: '17:100', MR: '17:100', SO: '17:50 19:50', DJ: '17:50 19:50',
  BZ: '1:50 20:50', GY: '27:45 19:35 20:20', TT: '27:40 19:40 20:20', GU: '30:50 0:30 34:20',
  AS: '30:100', MP: '30:50 34:50', PW: '30:100', FM: '30:100', MH: '30:100', WS: '30:100',
  TO: '30:100', TV: '30:100', KI: '30:100', NR: '30:100', TK: '30:100', NU: '30:100',
  CK: '30:100', NF: '28:100', CX: '4:70 36:30', CC: '36:80 28:20', PN: '20:100', SH: '20:100',
  FK: '20:100', BM: '20:50 19:50', PR: '1:100',
};
// The English-speaking Caribbean without an entry above.
const CARIBBEAN_ENGLISH = ['JM', 'BS', 'BB', 'AG', 'KN', 'LC', 'VC', 'GD', 'DM', 'KY', 'TC', 'AI',
  'MS', 'VI'];
// Culture by a nation's first ISO 639-1 language, else by continent.
const LANGUAGE_BY_ISO639 = { es: 1, pt: 5, fr: 8, ar: 17, de: 7, it: 9, nl: 6, ru: 13, zh: 4 };
const LANGUAGE_BY_CONTINENT = { AF: 19, AS: 17, EU: 7, NA: 20, OC: 30, SA: 1 };

// Continent overrides where the country list places a nation where the game does not.
const CONTINENT_OVERRIDES = { RU: 'EU' };

// Populations the population list lacks (rounded estimates of the late 2010s).
const POPULATIONS = { TW: 23590000, AX: 29800, GG: 63000, IM: 84000, JE: 106000, XK: 1800000,
  BL: 9800, MF: 36000 };

// Time zones of states where the nearest principal place of a zone is the wrong guess, keyed by
// nation code and state abbreviation (or name when the state has none).
const STATE_ZONES = {
  'BR-Federal District': 'America/Sao_Paulo', 'BR-GO': 'America/Sao_Paulo',
  'BR-MG': 'America/Sao_Paulo', 'BR-TO': 'America/Araguaina', 'CA-SK': 'America/Regina',
  'CA-BC': 'America/Vancouver', 'CA-ON': 'America/Toronto', 'CA-QC': 'America/Toronto',
  'MX-SON': 'America/Hermosillo', 'MX-BCN': 'America/Tijuana', 'MX-ROO': 'America/Cancun',
};
// Every state of the United States by the zone most of its people live in.
const US_ZONES = {
  'America/New_York': ['CT', 'DE', 'DC', 'FL', 'GA', 'KY', 'ME', 'MD', 'MA', 'NH', 'NJ', 'NY',
    'NC', 'OH', 'PA', 'RI', 'SC', 'VT', 'VA', 'WV'],
  'America/Detroit': ['MI'],
  'America/Indiana/Indianapolis': ['IN'],
  'America/Chicago': ['AL', 'AR', 'IL', 'IA', 'KS', 'LA', 'MN', 'MS', 'MO', 'NE', 'ND', 'OK',
    'SD', 'TN', 'TX', 'WI'],
  'America/Denver': ['CO', 'MT', 'NM', 'UT', 'WY'],
  'America/Boise': ['ID'],
  'America/Phoenix': ['AZ'],
  'America/Los_Angeles': ['CA', 'NV', 'OR', 'WA'],
  'America/Anchorage': ['AK'],
  'Pacific/Honolulu': ['HI'],
};
for (const [zone, abbrs] of Object.entries(US_ZONES)) {
  for (const a of abbrs) STATE_ZONES[`US-${a}`] = zone;
}

// City names as the game's league templates and imports look them up (country, GeoNames name).
const CITY_NAMES = {
  'US|Washington, D.C.': 'Washington', 'US|New York City': 'New York', 'CA|Montréal': 'Montreal',
  'MX|Minatitlán': 'Minatitlan',
};

// Altitude of high cities, metres (the game stores it in steps of 500 m).
const ALTITUDES = [
  ['US', 'Denver', 1609], ['US', 'Aurora', 1655], ['US', 'Colorado Springs', 1839],
  ['US', 'Albuquerque', 1619], ['US', 'Salt Lake City', 1288], ['US', 'El Paso', 1140],
  ['US', 'Reno', 1373], ['US', 'Boise', 824], ['US', 'Cheyenne', 1848],
  ['US', 'Santa Fe', 2194], ['US', 'Flagstaff', 2106], ['US', 'Ogden', 1310],
  ['US', 'Provo', 1387], ['US', 'Orem', 1450], ['US', 'Grand Junction', 1397],
  ['US', 'Billings', 950], ['US', 'Missoula', 978], ['US', 'Helena', 1237],
  ['US', 'Great Falls', 1015], ['US', 'Idaho Falls', 1432], ['US', 'Las Vegas', 610],
  ['US', 'Phoenix', 331], ['US', 'Tucson', 728], ['CA', 'Calgary', 1045],
  ['CA', 'Edmonton', 645], ['MX', 'Mexico City', 2240], ['MX', 'Puebla', 2135],
  ['MX', 'Guadalajara', 1566], ['MX', 'Chihuahua', 1415], ['MX', 'Saltillo', 1600],
  ['MX', 'Toluca', 2667], ['MX', 'León de los Aldama', 1815], ['MX', 'Aguascalientes', 1888],
  ['MX', 'San Luis Potosí', 1864], ['MX', 'Oaxaca', 1555], ['MX', 'Durango', 1880],
  ['MX', 'Monterrey', 540], ['CO', 'Bogotá', 2640], ['CO', 'Medellín', 1495],
  ['EC', 'Quito', 2850], ['BO', 'La Paz', 3640], ['BO', 'Sucre', 2810], ['PE', 'Cusco', 3399],
  ['VE', 'Caracas', 900], ['VE', 'Mérida', 1630], ['GT', 'Guatemala City', 1500],
  ['CR', 'San José', 1170], ['HN', 'Tegucigalpa', 990], ['ZA', 'Johannesburg', 1753],
  ['ZA', 'Pretoria', 1339], ['KE', 'Nairobi', 1795], ['ET', 'Addis Ababa', 2355],
  ['AF', 'Kabul', 1790], ['IR', 'Tehran', 1190], ['YE', 'Sanaa', 2250], ['NP', 'Kathmandu', 1400],
  ['MN', 'Ulaanbaatar', 1350], ['CN', 'Kunming', 1890], ['CN', 'Lhasa', 3650],
  ['AM', 'Yerevan', 990], ['ZW', 'Harare', 1490], ['ZM', 'Lusaka', 1279],
  ['RW', 'Kigali', 1567], ['UG', 'Kampala', 1190], ['MX', 'Zacatecas', 2440],
];

// Regions of origin beside the automatic ones (sort order after them).
const REGIONS = [
  { name: 'Caribbean', nations: ['AG', 'AI', 'AN', 'AW', 'BB', 'BL', 'BM', 'BS', 'CU', 'DM',
    'DO', 'GD', 'GP', 'HT', 'JM', 'KN', 'KY', 'LC', 'MF', 'MQ', 'MS', 'PR', 'TC', 'TT', 'VC',
    'VG', 'VI'] },
  { name: 'Central America', nations: ['BZ', 'CR', 'GT', 'HN', 'NI', 'PA', 'SV'] },
  { name: 'Latin America', nations: ['AR', 'BO', 'BR', 'BZ', 'CL', 'CO', 'CR', 'CU', 'DO', 'EC',
    'GT', 'HN', 'MX', 'NI', 'PA', 'PE', 'PR', 'PY', 'SV', 'UY', 'VE'] },
  { name: 'East Asia', nations: ['CN', 'HK', 'JP', 'KP', 'KR', 'MN', 'MO', 'TW'] },
  { name: 'Pacific Rim', nations: ['AU', 'NZ', 'JP', 'KR', 'TW', 'CN', 'HK', 'PH', 'GU', 'MP',
    'AS', 'FJ'] },
  { name: 'Europe', continent: 'EU' },
  { name: 'Africa', continent: 'AF' },
  { name: 'Oceania', continent: 'OC' },
  { name: 'South America', continent: 'SA' },
  // Census regions of the United States.
  { name: 'U.S. Northeast', states: ['US', ['CT', 'ME', 'MA', 'NH', 'RI', 'VT', 'NJ', 'NY',
    'PA']] },
  { name: 'U.S. Midwest', states: ['US', ['IL', 'IN', 'MI', 'OH', 'WI', 'IA', 'KS', 'MN', 'MO',
    'NE', 'ND', 'SD']] },
  { name: 'U.S. South', states: ['US', ['DE', 'FL', 'GA', 'MD', 'NC', 'SC', 'VA', 'DC', 'WV',
    'AL', 'KY', 'MS', 'TN', 'AR', 'LA', 'OK', 'TX']] },
  { name: 'U.S. West', states: ['US', ['AZ', 'CO', 'ID', 'MT', 'NV', 'NM', 'UT', 'WY', 'AK',
    'CA', 'HI', 'OR', 'WA']] },
  { name: 'Canada East', states: ['CA', ['ON', 'QC', 'NB', 'NS', 'PE', 'NL']] },
  { name: 'Canada West', states: ['CA', ['BC', 'AB', 'SK', 'MB', 'YT', 'NT', 'NU']] },
];

// Cities kept in a nation of baseball quality q when at least this many live there; capitals,
// the largest city of every state and the cities the league templates look up are kept always.
const MIN_CITY_POPULATION = [50000, 40000, 25000, 20000, 10000, 7500];

function range(from, to) {
  const out = [];
  for (let i = from; i <= to; i++) out.push(i);
  return out;
}

module.exports = {
  CONTINENTS, EXCLUDED, MERGED, EXTRA_NATIONS, NATION_NAMES, SHORT_NAMES, RETIRED_IDS,
  LATER_ADDITIONS, FIXED_NATION_IDS, FIXED_CAPITAL_IDS, EXPECTED_NATION_IDS, QUALITY, LANGUAGE,
  LANGUAGE_SHARES, CARIBBEAN_ENGLISH, LANGUAGE_BY_ISO639, LANGUAGE_BY_CONTINENT,
  CONTINENT_OVERRIDES, POPULATIONS, STATE_ZONES, CITY_NAMES, ALTITUDES, REGIONS, MIN_CITY_POPULATION,
};
