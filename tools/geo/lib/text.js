'use strict';
// Text helpers shared by the geography generators.
//
// The program keeps text as Latin-1; its XML reader escapes code points above 255 in a form no
// screen shows nicely. Names are therefore folded to Latin-1 here: letters keep every accent
// Latin-1 has (é, ñ, ü stay), other marks are dropped (ş -> s, ā -> a), and a few letters that
// have no decomposition get a fixed spelling.

const SPECIAL = {
  'Ł': 'L', 'ł': 'l', 'Đ': 'D', 'đ': 'd', 'Ħ': 'H', 'ħ': 'h', 'ı': 'i', 'Œ': 'OE', 'œ': 'oe',
  'Ŀ': 'L', 'ŀ': 'l', 'Ŋ': 'N', 'ŋ': 'n', 'ſ': 's', 'ƒ': 'f', 'Ə': 'E', 'ə': 'e', 'Ɛ': 'E',
  'ɛ': 'e', 'Ɔ': 'O', 'ɔ': 'o', 'Ɓ': 'B', 'ɓ': 'b', 'Ɗ': 'D', 'ɗ': 'd', 'Ƙ': 'K', 'ƙ': 'k',
  'Ʋ': 'V', 'ʋ': 'v', 'Ʒ': 'Z', 'ʒ': 'z', 'Ŧ': 'T', 'ŧ': 't', 'ĸ': 'k', 'Ǝ': 'E', 'ǝ': 'e',
  'Ɣ': 'G', 'ɣ': 'g', 'Ɲ': 'N', 'ɲ': 'n', 'Ɩ': 'I', 'ɩ': 'i', 'Ɨ': 'I', 'ɨ': 'i', 'Ʊ': 'U',
  'ʊ': 'u', 'Ƴ': 'Y', 'ƴ': 'y', 'Ɽ': 'R', 'ɽ': 'r',
  '‘': "'", '’': "'", 'ʻ': "'", 'ʼ': "'", 'ʿ': "'", 'ʾ': "'", '′': "'", 'ˈ': "'", '`': "'",
  '“': '"', '”': '"', '–': '-', '—': '-', '‐': '-', '‑': '-', '…': '...',
};

// Returns the text with every character inside Latin-1, or null when some character cannot be
// spelled that way (a name in a non-Latin script).
function toLatin1(text) {
  let out = '';
  for (const ch of text) {
    const code = ch.codePointAt(0);
    if (code <= 0xff) {
      out += ch;
      continue;
    }
    if (SPECIAL[ch] !== undefined) {
      out += SPECIAL[ch];
      continue;
    }
    const parts = [...ch.normalize('NFD')];
    let base = parts[0];
    if (base.codePointAt(0) > 0xff) {
      if (SPECIAL[base] === undefined) return null;
      base = SPECIAL[base];
    }
    // Put back the marks Latin-1 can hold (ê of ế), drop the rest.
    for (const mark of parts.slice(1)) {
      const joined = (base + mark).normalize('NFC');
      if (joined.length === 1 && joined.codePointAt(0) <= 0xff) base = joined;
    }
    out += base;
  }
  return out.replace(/\s+/g, ' ').trim();
}

// Accent-free lower case, for matching names from different sources.
function fold(text) {
  return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

// Folded and stripped of punctuation and of the generic words that name a kind of subdivision.
const GENERIC = new Set([
  'province', 'provincia', 'prefecture', 'region', 'regione', 'state', 'estado', 'of', 'the',
  'department', 'departamento', 'district', 'county', 'governorate', 'oblast', 'municipality',
  'metropolitan', 'special', 'autonomous', 'capital', 'territory', 'parish', 'canton',
  'division', 'voivodeship', 'krai', 'republic', 'de', 'del', 'la', 'le', 'do', 'da', 'and',
]);
function matchKey(text) {
  return fold(text)
    .replace(/[-'`.,()\[\]/]/g, ' ')
    .split(/\s+/)
    .filter((w) => w && !GENERIC.has(w))
    .join(' ');
}

function xmlEscape(text) {
  return String(text)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&#39;');
}

module.exports = { toLatin1, fold, matchKey, xmlEscape };
