// The settings of the calendar element. A missing or unreadable value takes the program's
// default, so a hand-edited or older file still draws.

var FAMILY_DEFAULTS = {
  dayup: ['FFFFFF', 1, 'C0C0C0', '000000'],
  dayover: ['808080', 0, 'C0C0C0', 'FF0000'],
  daysel: ['FF0000', 1, 'C0C0C0', '000000'],
  daydis: ['808080', 0, '808080', '000000'],
  weekendup: ['808080', 0, 'C0C0C0', '000000'],
  weekendover: ['808080', 0, 'C0C0C0', '000000'],
  specialup: ['808080', 0, '808080', '000000'],
  specialover: ['808080', 0, '808080', '000000'],
  hdayup: ['FFFF00', 1, 'C0C0C0', '000000'],
  hdayover: ['FFFF00', 1, 'C0C0C0', '000000'],
  eventup: ['0000FF', 1, 'C0C0C0', '000000'],
  eventover: ['800080', 1, 'C0C0C0', '000000']
};

var DEFAULT_MONTHS = 'January,February,March,April,May,June,July,August,September,October,November,December';
var DEFAULT_DAYS = 'Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday';

// "0xRRGGBB" as written; "#RRGGBB" and bare hex digits are read too. Returns [r, g, b].
function parseColour(text) {
  var m = /^\s*(?:0x|#)?([0-9a-f]{1,6})\s*$/i.exec(text == null ? '' : text);
  if (!m) return null;
  var v = parseInt(m[1], 16);
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}

function rgba(c, alphaPercent) {
  var a = Math.max(0, Math.min(100, alphaPercent)) / 100;
  return 'rgba(' + c[0] + ',' + c[1] + ',' + c[2] + ',' + a + ')';
}

class Reader {
  constructor(el) {
    this._el = el;
  }

  _has(name) {
    return this._el !== null && this._el.hasAttribute(name);
  }

  _text(name, dflt) {
    return this._has(name) ? this._el.getAttribute(name) : dflt;
  }

  _bool(name, dflt) {
    return this._has(name) ? this._el.getAttribute(name).trim().toLowerCase() === 't' : dflt;
  }

  _int(name, dflt) {
    var v = this._has(name) ? parseInt(this._el.getAttribute(name), 10) : NaN;
    return isFinite(v) ? v : dflt;
  }

  _colour(name, dflt) {
    return (this._has(name) && parseColour(this._el.getAttribute(name))) || parseColour(dflt);
  }
}

// The weekday the rows begin with (Sunday 0). Files without one, and values the player does
// not know, start on Sunday.
function weekStartOf(text) {
  var t = String(text).trim().toLowerCase();
  return t === 'monday' ? 1 : t === 'saturday' ? 6 : 0;
}

function nameList(text, fallback, count) {
  var parts = String(text || '').split(',');
  var dflt = fallback.split(',');
  var out = [];
  for (var i = 0; i < count; i++) {
    var p = (parts[i] || '').trim();
    out.push(p || dflt[i]);
  }
  return out;
}

// The settings the player reads, as "name kind default" (kind: t text, b "t"/"f", i integer,
// c colour), with the program's defaults.
var CALENDAR = 'w i 200,h i 220,bordersolid b f,borderdashed b t,bordercolor c 000000,bkfillclr c FFFFFF,' +
  'transparent b f,transition i 0,docaption b t,titleformatfont t Arial,titleformatcolor c 000000,' +
  'captionfont t Arial,captionfontcolor c 000000,captionfontbkcolor c C0C0C0,bkimage t,mouseoversound t,' +
  'calendarlabel t,months t,days t,showmonthyear b t,daymax i 3,dateformat t mm/dd/yy,weekstart t,defaulttextfont t arial,' +
  'defaulttextcolor c 000000,defaulttextbold b f,defaulttextitalic b f,defaulttextalign t center,titletextfont t,' +
  'titletextbold b f,titletextitalic b f,titletextsize i 0,selectedtextcolor c 000000,disabledtextcolor c FFFFFF,' +
  'daytitles b f,eventlist t,listcount t';
// A day-cell family; its colours' defaults come from FAMILY_DEFAULTS.
var FAMILY = 'bkfillclr c 0,bkfillalpha i 100,bkdogradient b 1,bkgradclr c 2,bkgradalpha i 100,bkgradangle i 70,bkbdrcolor c 3';
var VIEWER = 'x i 5,y i 5,w i 190,h i 210,bkdobk b t,bkdogradient b t,bkfillclr c 808080,bkfillalpha i 100,' +
  'bkgradclr c C0C0C0,bkgradalpha i 100,bkgradangle i 50,bkdobdr b t,bkbdrsolid b t,bkbdrcolor c 808080';

function readGroup(r, prefix, table, defaults) {
  var out = {};
  table.split(',').forEach(function (entry) {
    var p = entry.split(' '), name = prefix + p[0], kind = p[1], dflt = p[2] || '';
    if (defaults) dflt = kind === 'b' ? (defaults[+dflt] ? 't' : 'f') : kind === 'c' ? defaults[+dflt] : dflt;
    out[p[0]] = kind === 'b' ? r._bool(name, dflt === 't') : kind === 'i' ? r._int(name, +dflt)
      : kind === 'c' ? r._colour(name, dflt) : r._text(name, dflt);
  });
  return out;
}

function readSettings(cal, viewer) {
  var r = new Reader(cal);
  var s = readGroup(r, '', CALENDAR);
  s.months = nameList(s.months, DEFAULT_MONTHS, 12);
  s.days = nameList(s.days, DEFAULT_DAYS, 7);
  s.dateformat = s.dateformat.trim().toLowerCase();
  s.weekstart = weekStartOf(s.weekstart);
  s.defaulttextalign = s.defaulttextalign.trim().toLowerCase();
  // As with weekstart, a value the player does not know reads as the default.
  s.eventlist = /^(month|upcoming)$/.test(s.eventlist.trim().toLowerCase()) ? s.eventlist.trim().toLowerCase() : 'none';
  var count = /^\s*\d{1,3}\s*$/.test(s.listcount) ? +s.listcount : 0;
  s.listcount = count >= 1 && count <= 100 ? count : 10;
  s.families = {};
  for (var name in FAMILY_DEFAULTS) {
    s.families[name] = readGroup(r, name, FAMILY, FAMILY_DEFAULTS[name]);
    // Where the file has no over, sel or dis colours, those states look like the up state.
    s.families[name].present = r._has(name + 'bkfillclr');
  }
  s.viewer = readGroup(new Reader(viewer), '', VIEWER);
  return s;
}

// A family's or the viewer's fill. Flash measures gradient angles clockwise from the x axis;
// CSS from "to top".
function paint(f) {
  var fill = rgba(f.bkfillclr, f.bkfillalpha);
  if (!f.bkdogradient) return fill;
  return 'linear-gradient(' + (90 + f.bkgradangle) + 'deg,' + fill + ',' + rgba(f.bkgradclr, f.bkgradalpha) + ')';
}
