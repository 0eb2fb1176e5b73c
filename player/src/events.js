// The events of the calendar file, indexed once on load so that a month switch only looks
// at the 42 visible days: one-day texts by day, ranges by start, repeats by their rule key.

function cutAt(text, mark) {
  var i = text.indexOf(mark);
  return i < 0 ? text : text.slice(0, i);
}

class EventIndex {
  constructor() {
    this._byDay = new Map();
    this._ranges = [];
    this._daily = [];
    this._weekly = [[], [], [], [], [], [], []];
    this._monthly = [];
    this._yearly = [];
    this._count = 0;
    this._longest = 0;
  }

  _addDay(dn, item) {
    var list = this._byDay.get(dn);
    if (list) list.push(item);
    else this._byDay.set(dn, [item]);
  }

  // One element of the file becomes one or more items { order, state, text }. Same-day texts
  // were joined with "<bR><bR>" by the writer and range texts appended after "<Br>": the
  // reader's rule splits them again, so a range text shows once, from its own element.
  _addElement(el, order) {
    var kind = el.localName;
    var state = (el.getAttribute('state') || '').trim().toLowerCase() === 'holiday' ? 'holiday' : 'event';
    var content = el.textContent || '';
    var item, start;
    if (kind === 'day') {
      var date = el.getAttribute('date');
      if (date === null || date.trim() === '0') return;
      start = parseDateText(date);
      if (start === null) return;
      var parts = cutAt(content, '<Br>').split('<bR><bR>');
      for (var i = 0; i < parts.length; i++) {
        if (i > 0 && parts[i] === '') continue;
        this._addDay(start, newItem(order, i, state, parts[i], start, start));
        this._count++;
      }
    } else if (kind === 'range') {
      start = parseDateText(el.getAttribute('from'));
      var end = parseDateText(el.getAttribute('to'));
      if (start === null) return;
      if (end === null) end = start;
      if (end < start) { var t = start; start = end; end = t; }
      this._ranges.push(newItem(order, 0, state, content, start, end));
      this._count++;
    } else if (kind === 'recurrent') {
      start = parseDateText(el.getAttribute('date'));
      if (start === null) return;
      var type = el.getAttribute('type');
      item = newItem(order, 0, state, cutAt(content, '<Br>'), start, start, type);
      var p = dayParts(start);
      if (type === 'day') this._daily.push(item);
      else if (type === 'week') this._weekly[weekday(start)].push(item);
      else if (type === 'month') pushKeyed(this._monthly, p.d, item);
      // On its month and day, as the program's events list shows it: one dated 29 February
      // comes back in leap years only.
      else if (type === 'year') pushKeyed(this._yearly, monthDayKey(p), item);
      else this._addDay(start, item);
      this._count++;
    }
  }

  _finish() {
    this._ranges.sort(function (a, b) { return a.start - b.start; });
    this._longest = 0;
    var last = -Infinity;
    for (var i = 0; i < this._ranges.length; i++) {
      this._longest = Math.max(this._longest, this._ranges[i].end - this._ranges[i].start);
      last = Math.max(last, this._ranges[i].end);
    }
    this._byDay.forEach(function (list, dn) { last = Math.max(last, dn); });
    // The last day with an event; a repeat never ends.
    var repeats = this._daily.length + this._monthly.length + this._yearly.length;
    this._weekly.forEach(function (list) { repeats += list.length; });
    this._lastDay = repeats ? Infinity : last;
  }

  // The first range that can reach day dn: none starting before dn - longest range does.
  _firstRangeNear(dn) {
    var lo = 0, hi = this._ranges.length, from = dn - this._longest;
    while (lo < hi) {
      var mid = (lo + hi) >> 1;
      if (this._ranges[mid].start < from) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  }

  // Items of the days first .. first+count-1, as an array of arrays in file order.
  _itemsFor(first, count) {
    var last = first + count - 1;
    var out = new Array(count);
    var i, j, list;
    for (i = 0; i < count; i++) out[i] = [];

    for (i = this._firstRangeNear(first); i < this._ranges.length; i++) {
      var r = this._ranges[i];
      if (r.start > last) break;
      if (r.end < first) continue;
      var from = Math.max(r.start, first), to = Math.min(r.end, last);
      for (j = from; j <= to; j++) out[j - first].push(r);
    }

    for (i = 0; i < count; i++) {
      var dn = first + i;
      var items = out[i];
      list = this._byDay.get(dn);
      if (list) for (j = 0; j < list.length; j++) items.push(list[j]);
      addRepeats(items, this._daily, dn);
      addRepeats(items, this._weekly[weekday(dn)], dn);
      var p = dayParts(dn);
      addRepeats(items, this._monthly[p.d], dn);
      addRepeats(items, this._yearly[monthDayKey(p)], dn);
      if (items.length > 1) items.sort(byOrder);
    }
    return out;
  }
}

// Every item has the same fields from the start, the ones filled in when it is first shown
// included: a month switch reads them from thousands of items.
// Every item has the same fields, so the engines keep one shape for all of them.
function newItem(order, sub, state, text, start, end, rule) {
  return {
    order: order, sub: sub, state: state, text: text, start: start, end: end, rule: rule || null,
    plain: undefined, title: undefined, frag: null
  };
}

function monthDayKey(p) {
  return p.m * 32 + p.d;
}

function pushKeyed(table, key, item) {
  (table[key] || (table[key] = [])).push(item);
}

function byOrder(a, b) {
  return a.order - b.order || a.sub - b.sub;
}

// A repeat shows from its start date on.
function addRepeats(items, list, dn) {
  if (!list) return;
  for (var j = 0; j < list.length; j++) if (list[j].start <= dn) items.push(list[j]);
}

function isXmlChar(c) {
  return c === 9 || c === 10 || c === 13 || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) ||
    (c >= 0x10000 && c <= 0x10ffff);
}

// Older versions of the program wrote control characters of a text as they were; XML 1.0
// cannot hold them (nor references to them) and the browser refuses the whole file.
function withoutIllegalChars(text) {
  return text.replace(/&#(x[0-9a-f]+|[0-9]+);/gi, function (ref, n) {
    return isXmlChar(n.charAt(0).toLowerCase() === 'x' ? parseInt(n.slice(1), 16) : parseInt(n, 10)) ? ref : '';
  }).replace(/[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]|[\ud800-\udbff][\udc00-\udfff]|[\ud800-\udfff]/g,
    function (c) { return c.length === 2 ? c : ''; });
}

function parseXml(text) {
  var doc = new DOMParser().parseFromString(text, 'application/xml');
  return doc.getElementsByTagName('parsererror').length ? null : doc;
}

// Reads the calendar file text. Throws when it is not a calendar file.
function readCalendarFile(text) {
  var doc = parseXml(text);
  if (!doc) {
    var clean = withoutIllegalChars(text);
    if (clean !== text) doc = parseXml(clean);
  }
  var root = doc && doc.documentElement;
  if (!root || root.localName !== 'events') {
    throw new Error('not a calendar file');
  }
  var index = new EventIndex();
  var cal = null, viewer, order = 0;
  for (var k = root.firstElementChild; k; k = k.nextElementSibling) {
    if (k.localName === 'quillmoorcalendar') {
      for (var c = k.firstElementChild; c; c = c.nextElementSibling) {
        if (c.localName === 'calendar' && !cal) cal = c;
      }
    } else {
      index._addElement(k, order++);
    }
  }
  if (!cal) throw new Error('not a calendar file');
  viewer = cal.getElementsByTagName('dateviewer')[0] || null;
  index._finish();
  return { settings: readSettings(cal, viewer), events: index };
}
