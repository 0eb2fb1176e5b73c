// Days are whole numbers (days since 1 January 1970, UTC) so that the month grid, the event
// index and the repeat rules never meet time zones or daylight-saving hours.

var DAY_MS = 864e5;

function dayNumber(y, m, d) {
  return Math.round(Date.UTC(y, m - 1, d) / DAY_MS);
}

function dayParts(dn) {
  var t = new Date(dn * DAY_MS);
  return { y: t.getUTCFullYear(), m: t.getUTCMonth() + 1, d: t.getUTCDate() };
}

// Sunday 0 .. Saturday 6; 1 January 1970 was a Thursday.
function weekday(dn) {
  return ((dn % 7) + 11) % 7;
}

function daysInMonth(y, m) {
  return dayNumber(m === 12 ? y + 1 : y, m === 12 ? 1 : m + 1, 1) - dayNumber(y, m, 1);
}

function thisYear() {
  return new Date().getFullYear();
}

// Month/day/year as the calendar file carries it. The program also accepts ".", "-", ","
// and "\" as separators, and two-digit years fall within fifty years of this one.
function parseDateText(text) {
  var s = String(text == null ? '' : text).replace(/[.\-,\\]/g, '/').trim();
  var p = s.split('/');
  if (p.length !== 3) return null;
  for (var i = 0; i < 3; i++) if (!/^\d{1,4}$/.test(p[i])) return null;
  var m = +p[0], d = +p[1], y = +p[2];
  if (p[2].length <= 2) {
    var pivot = thisYear() - 50;
    y += Math.floor(pivot / 100) * 100;
    if (y < pivot) y += 100;
  }
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return null;
  return dayNumber(y, m, d);
}

// Tests and the benchmark fix "today" with window.DATELARK_TODAY = "YYYY-MM-DD".
function todayNumber() {
  var fixed = window.DATELARK_TODAY;
  var m = typeof fixed === 'string' && /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(fixed);
  if (m) return dayNumber(+m[1], +m[2], +m[3]);
  var now = new Date();
  return dayNumber(now.getFullYear(), now.getMonth() + 1, now.getDate());
}

// Months are counted as year * 12 + month - 1, so that adding and comparing them is plain
// arithmetic.
function monthIndex(y, m) {
  return y * 12 + m - 1;
}

function monthAt(index) {
  var y = Math.floor(index / 12);
  return { y: y, m: index - y * 12 + 1 };
}

// The day with day dn's number delta months on, or that month's last day when it is shorter.
function sameDayIn(dn, delta) {
  var p = dayParts(dn), t = monthAt(monthIndex(p.y, p.m) + delta);
  return dayNumber(t.y, t.m, Math.min(p.d, daysInMonth(t.y, t.m)));
}

// The month's first and last day, and the first day of its six-week grid.
function monthRange(y, m, weekstart) {
  var first = dayNumber(y, m, 1);
  var lead = (weekday(first) - weekstart + 7) % 7;
  return { first: first, last: first + daysInMonth(y, m) - 1, start: first - lead };
}
