// Links to a month or a day: the page address "#2027-05" opens May 2027 and "#2027-05-14"
// that day's texts. A page with several calendars keys each one's part by its container's id:
// "#QM1=2027-05&QM2=2027-06-14"; a part in the one-calendar form is followed by all of them.
// Any other fragment (the page's own "#contact") is the page's, and left alone. Each history
// entry the calendars make or pass through holds their months, so that Back returns to them
// even when the address there is the page's own.

var calendars = [];

// { y, m, d } (d 0 for a month) of a part, or null.
function parseLink(text) {
  var p = /^(\d{4})-(\d{2})(?:-(\d{2}))?$/.exec(text);
  if (!p || +p[1] < 1 || +p[2] < 1 || +p[2] > 12) return null;
  var d = p[3] ? +p[3] : 0;
  if (p[3] && (d < 1 || d > daysInMonth(+p[1], +p[2]))) return null;
  return { y: +p[1], m: +p[2], d: d };
}

// The calendar parts of the address: { plain, keyed } or null when the fragment is not ours.
function linkParts() {
  var hash = location.hash.replace(/^#/, ''), keyed = {};
  if (!hash || parseLink(hash)) return { plain: hash, keyed: keyed };
  var list = hash.split('&');
  for (var i = 0; i < list.length; i++) {
    var at = list[i].indexOf('=');
    if (at < 1 || !parseLink(list[i].slice(at + 1))) return null;
    try {
      keyed[decodeURIComponent(list[i].slice(0, at))] = list[i].slice(at + 1);
    } catch (e) {
      return null;
    }
  }
  return { plain: '', keyed: keyed };
}

// What the address asks of the calendar keyed key: { y, m, d }, null for nothing (its first
// month), undefined when the fragment is the page's own.
function linkFor(key) {
  var parts = linkParts();
  if (!parts) return undefined;
  return parseLink(parts.keyed[key] || parts.plain || '');
}

function monthText(y, m) {
  return ('000' + y).slice(-4) + '-' + (m < 10 ? '0' : '') + m;
}

function shownMonths(cal, before) {
  var months = {};
  calendars.forEach(function (c) { months[c._key] = c === cal ? before : monthText(c._y, c._m); });
  return months;
}

// A month change the visitor made on cal, which showed the month before: a new entry in the
// history, so that Back returns to it. The entry is made once the new month is drawn: the
// browser takes milliseconds over it, most of a slow phone's frame. Changes before then make
// one entry.
var pendingMonths = null;

function recordMonth(cal, before) {
  if (pendingMonths) return;
  pendingMonths = shownMonths(cal, before);
  afterFrame(guarded(null, pushMonths));
}

function pushMonths() {
  var before = pendingMonths, now = shownMonths();
  if (!before) return;
  pendingMonths = null;
  var hash = calendars.length > 1 ? '' : now[calendars[0]._key];
  if (!hash) {
    var keyed = (linkParts() || {}).keyed || {};
    for (var k in now) keyed[k] = now[k];
    hash = Object.keys(keyed).map(function (k) { return encodeURIComponent(k) + '=' + keyed[k]; }).join('&');
  }
  try {
    var state = history.state;
    if (!state || !state.datelark) history.replaceState(Object.assign({}, state, { datelark: before }), '');
    history.pushState({ datelark: now }, '', '#' + hash);
  } catch (e) {
    // A page the browser gives no history (a sandboxed frame) keeps its address.
  }
}

// Back and Forward return to the months of the entry; a fragment typed or followed is read
// as a link.
on(window, 'popstate', function (e) {
  pendingMonths = null;
  var months = e.state && e.state.datelark;
  calendars.forEach(function (c) {
    try {
      if (!months) c._showLink(linkFor(c._key));
      else if (months[c._key]) c._showLink(parseLink(months[c._key]));
    } catch (err) {
      report(err);
    }
  });
});
