// "Add to my calendar": one event of the date viewer as an iCalendar file (RFC 5545) made in
// the browser, and the address a calendar program subscribes to for the feed beside the page.

var ICS_RULES = { day: 'DAILY', week: 'WEEKLY', month: 'MONTHLY', year: 'YEARLY' };

// The text of the safe fragment with its line breaks; nothing of the markup survives.
function fragmentText(node) {
  var out = '';
  for (var c = node.firstChild; c; c = c.nextSibling) {
    if (c.nodeType === 3) out += c.nodeValue;
    else if (c.nodeType === 1) {
      var tag = c.localName;
      if (tag === 'br') out += '\n';
      else if (tag === 'p' || tag === 'div') out += '\n' + fragmentText(c) + '\n';
      else out += fragmentText(c);
    }
  }
  return out;
}

function eventPlainText(item) {
  var lines = fragmentText(fragmentOf(item)).split(/\r\n|[\r\n]/).map(function (l) {
    return l.replace(/\s+/g, ' ').trim();
  });
  var out = [];
  for (var i = 0; i < lines.length; i++) {
    if (lines[i] !== '' || (out.length && out[out.length - 1] !== '')) out.push(lines[i]);
  }
  while (out.length && out[out.length - 1] === '') out.pop();
  return out.join('\n');
}

// TEXT values: backslash, semicolon, comma and line breaks escaped; other controls dropped.
function icsEscape(text) {
  return String(text).replace(/[\u0000-\u0009\u000b-\u001f\u007f]/g, '').replace(/[\\;,]/g, function (c) {
    return '\\' + c;
  }).replace(/\n/g, '\\n');
}

function utf8Length(cp) {
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

// Lines longer than 75 octets go on in lines that start with a space; a character is never split.
function icsFold(line) {
  var out = '', used = 0;
  for (var i = 0; i < line.length; i++) {
    var cp = line.codePointAt(i), ch = String.fromCodePoint(cp), n = utf8Length(cp);
    if (cp > 0xffff) i++;
    if (used + n > 75) {
      out += '\r\n ';
      used = 1;
    }
    out += ch;
    used += n;
  }
  return out;
}

function icsDate(dn) {
  var p = dayParts(dn);
  return String(p.y).padStart(4, '0') + (p.m < 10 ? '0' : '') + p.m + (p.d < 10 ? '0' : '') + p.d;
}

function icsStamp(date) {
  return date.toISOString().replace(/[-:]/g, '').replace(/\.\d+Z$/, 'Z');
}

// FNV-1a over the event, so the same event always gets the same UID.
function icsHash(text) {
  var h = 0x811c9dc5;
  for (var i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return ('0000000' + h.toString(16)).slice(-8);
}

// The file for one item of the day dn: a range keeps its days, a repeat its rule.
function eventIcs(item, dn, host) {
  var text = eventPlainText(item);
  var summary = text.split('\n')[0] || '(no title)';
  var details = text.split('\n').slice(1).join('\n').trim();
  var first = dn, last = dn, rule = '';
  if (item.rule) {
    if (ICS_RULES[item.rule]) {
      first = item.start;
      rule = ICS_RULES[item.rule];
    }
  } else if (item.end !== undefined) {
    first = item.start;
    last = item.end;
  }
  var uid = icsHash([first, last, rule, item.state, item.text].join('\u001f')) + '-' + icsHash(item.text) + '@' +
    (String(host || '').replace(/[^A-Za-z0-9.\-]/g, '') || 'datelark');
  var lines = [
    'BEGIN:VCALENDAR', 'VERSION:2.0', 'PRODID:-//Quillmoor Software//Quillmoor Datelark player//EN',
    'CALSCALE:GREGORIAN', 'METHOD:PUBLISH', 'BEGIN:VEVENT',
    'UID:' + uid,
    'DTSTAMP:' + icsStamp(new Date()),
    'DTSTART;VALUE=DATE:' + icsDate(first),
    'DTEND;VALUE=DATE:' + icsDate(last + 1)
  ];
  if (rule) lines.push('RRULE:FREQ=' + rule);
  lines.push('SUMMARY:' + icsEscape(summary));
  if (details) lines.push('DESCRIPTION:' + icsEscape(details));
  if (item.state === 'holiday') lines.push('CATEGORIES:Holiday');
  lines.push('TRANSP:TRANSPARENT', 'END:VEVENT', 'END:VCALENDAR');
  return { text: lines.map(icsFold).join('\r\n') + '\r\n', summary: summary };
}

// The webcal: address of a feed named by the page, beside the calendar file; null when the
// name is not a plain file name or the page is not served over http(s).
function feedAddress(name, base) {
  var file;
  try {
    file = decodeURIComponent(String(name || '')).trim();
  } catch (e) {
    return null;
  }
  if (!/^[^\/\\?#:%]+\.ics$/i.test(file)) return null;
  var url;
  try {
    url = new URL(encodeURIComponent(file), base);
  } catch (e) {
    return null;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
  return 'webcal:' + url.href.slice(url.protocol.length);
}
