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

function readFamily(r, name) {
  var d = FAMILY_DEFAULTS[name];
  return {
    present: r._has(name + 'bkfillclr'),
    fill: r._colour(name + 'bkfillclr', d[0]),
    fillAlpha: r._int(name + 'bkfillalpha', 100),
    gradient: r._bool(name + 'bkdogradient', !!d[1]),
    grad: r._colour(name + 'bkgradclr', d[2]),
    gradAlpha: r._int(name + 'bkgradalpha', 100),
    angle: r._int(name + 'bkgradangle', 70),
    border: r._colour(name + 'bkbdrcolor', d[3])
  };
}

function readSettings(cal, viewer) {
  var r = new Reader(cal);
  var s = {
    w: r._int('w', 200),
    h: r._int('h', 220),
    bordersolid: r._bool('bordersolid', false),
    borderdashed: r._bool('borderdashed', true),
    bordercolor: r._colour('bordercolor', '000000'),
    bkfillclr: r._colour('bkfillclr', 'FFFFFF'),
    transparent: r._bool('transparent', false),
    transition: r._int('transition', 0),
    docaption: r._bool('docaption', true),
    titleformatfont: r._text('titleformatfont', 'Arial'),
    titleformatcolor: r._colour('titleformatcolor', '000000'),
    captionfont: r._text('captionfont', 'Arial'),
    captionfontcolor: r._colour('captionfontcolor', '000000'),
    captionfontbkcolor: r._colour('captionfontbkcolor', 'C0C0C0'),
    bkimage: r._text('bkimage', ''),
    mouseoversound: r._text('mouseoversound', ''),
    calendarlabel: r._text('calendarlabel', ''),
    months: nameList(r._text('months', ''), DEFAULT_MONTHS, 12),
    days: nameList(r._text('days', ''), DEFAULT_DAYS, 7),
    showmonthyear: r._bool('showmonthyear', true),
    daymax: r._int('daymax', 3),
    dateformat: r._text('dateformat', 'mm/dd/yy').trim().toLowerCase(),
    defaulttextfont: r._text('defaulttextfont', 'arial'),
    defaulttextcolor: r._colour('defaulttextcolor', '000000'),
    defaulttextbold: r._bool('defaulttextbold', false),
    defaulttextitalic: r._bool('defaulttextitalic', false),
    defaulttextsize: r._int('defaulttextsize', 8),
    defaulttextalign: r._text('defaulttextalign', 'center').trim().toLowerCase(),
    titletextfont: r._text('titletextfont', ''),
    titletextcolor: r._colour('titletextcolor', '000000'),
    titletextbold: r._bool('titletextbold', false),
    titletextitalic: r._bool('titletextitalic', false),
    titletextsize: r._int('titletextsize', 0),
    selectedtextcolor: r._colour('selectedtextcolor', '000000'),
    disabledtextcolor: r._colour('disabledtextcolor', 'FFFFFF'),
    families: {}
  };
  for (var name in FAMILY_DEFAULTS) s.families[name] = readFamily(r, name);

  var v = new Reader(viewer);
  s.viewer = {
    x: v._int('x', 5),
    y: v._int('y', 5),
    w: v._int('w', 190),
    h: v._int('h', 210),
    background: v._bool('bkdobk', true),
    gradient: v._bool('bkdogradient', true),
    fill: v._colour('bkfillclr', '808080'),
    fillAlpha: v._int('bkfillalpha', 100),
    grad: v._colour('bkgradclr', 'C0C0C0'),
    gradAlpha: v._int('bkgradalpha', 100),
    angle: v._int('bkgradangle', 50),
    bordered: v._bool('bkdobdr', true),
    borderSolid: v._bool('bkbdrsolid', true),
    border: v._colour('bkbdrcolor', '808080')
  };
  return s;
}

// Flash measures gradient angles clockwise from the x axis; CSS from "to top".
function paint(f) {
  var fill = rgba(f.fill, f.fillAlpha);
  if (!f.gradient) return fill;
  return 'linear-gradient(' + (90 + f.angle) + 'deg,' + fill + ',' + rgba(f.grad, f.gradAlpha) + ')';
}
