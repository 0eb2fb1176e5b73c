// Event texts are HTML written by the calendar's owner, but the file is served from the web
// and may have been tampered with. Texts are parsed by an inert DOMParser document (no
// scripts run, nothing loads) and only an allow-list is rebuilt as fresh nodes of the page.

var XHTML_NS = 'http://www.w3.org/1999/xhtml';
// Elements dropped together with everything inside them.
var DROPPED = /^(script|style|template|iframe|frame|frameset|object|embed|applet|noscript|noembed|noframes|textarea|select|option|title|xmp|plaintext|audio|video|canvas|head|meta|link|base|input|button|form|svg|math)$/;
var HTML_SIZES = [0.63, 0.82, 1, 1.13, 1.5, 2, 3];
var LINK_TARGETS = /^_(blank|self|parent|top)$/;

// Returns the absolute address, or null when the address is not allowed. The browser's own
// URL parser decides the scheme, so entities, tabs and letter case cannot hide one.
function safeUrl(raw, withMail) {
  if (raw === null) return null;
  var bare = raw.replace(/[\u0000-\u0020\u007f-\u009f]/g, '');
  if (!bare) return null;
  var u;
  try {
    u = new URL(raw, document.baseURI);
  } catch (e) {
    return null;
  }
  var p = u.protocol;
  if (p === 'http:' || p === 'https:' || (withMail && p === 'mailto:')) return u.href;
  // A relative address on a page opened from disk (the program's preview).
  if (!/^[a-z][a-z0-9+.\-]*:/i.test(bare) && p === location.protocol && p === 'file:') return u.href;
  return null;
}

// The background picture and the click sound of the calendar file at base: web addresses as
// for texts; a file: address only on a page opened from disk (the program's preview), and only
// for a file in the calendar file's own folder.
function mediaUrl(name, base) {
  var u, folder;
  try {
    u = new URL(name, base);
    folder = new URL('.', base).href;
  } catch (e) {
    return null;
  }
  if (u.protocol !== 'file:') return safeUrl(u.href, false);
  if (location.protocol !== 'file:' || u.search || u.hash || u.href.indexOf(folder) !== 0) return null;
  var file = u.href.slice(folder.length);
  return file && !/[\/\\]|%2f|%5c/i.test(file) ? u.href : null;
}

function safeFont(src) {
  var out = document.createElement('span');
  var colour = (src.getAttribute('color') || '').trim();
  if (/^#?([0-9a-f]{3}|[0-9a-f]{6})$/i.test(colour)) out.style.color = colour.charAt(0) === '#' ? colour : '#' + colour;
  else if (/^[a-z]{3,20}$/i.test(colour)) out.style.color = colour;
  var size = (src.getAttribute('size') || '').trim();
  var m = /^([+-]?)(\d{1,3})$/.exec(size);
  if (m) {
    var n = +m[2];
    if (m[1]) n = 3 + (m[1] === '-' ? -n : n);
    // 1 to 7 as HTML counts font sizes; larger numbers are pixels, as Flash counts them.
    if (!m[1] && n > 7) out.style.fontSize = Math.min(64, n) + 'px';
    else out.style.fontSize = HTML_SIZES[Math.max(1, Math.min(7, n)) - 1] + 'em';
  }
  var face = src.getAttribute('face');
  if (face && face.length < 100) out.style.fontFamily = face;
  return out;
}

// A fresh element for an allowed source element, null to keep only its content, false to
// drop it.
function safeElement(src) {
  var name = src.localName;
  switch (name) {
    case 'b': case 'i': case 'u': case 'p': case 'br':
      return document.createElement(name);
    case 'font':
      return safeFont(src);
    case 'a': {
      var href = safeUrl(src.getAttribute('href'), true);
      if (href === null) return null;
      var a = document.createElement('a');
      a.href = href;
      var target = (src.getAttribute('target') || '').trim().toLowerCase();
      if (LINK_TARGETS.test(target)) a.target = target;
      a.rel = 'noopener noreferrer';
      return a;
    }
    case 'img': {
      var url = safeUrl(src.getAttribute('src'), false);
      if (url === null) return false;
      var img = document.createElement('img');
      img.src = url;
      img.alt = src.getAttribute('alt') || '';
      ['width', 'height'].forEach(function (n) {
        var v = src.getAttribute(n);
        if (v && /^\d{1,4}$/.test(v.trim())) img.setAttribute(n, v.trim());
      });
      return img;
    }
  }
  return null;
}

function copySafe(src, out, depth) {
  for (var n = src.firstChild; n; n = n.nextSibling) {
    if (n.nodeType === 3) {
      out.appendChild(document.createTextNode(n.data));
    } else if (n.nodeType === 1) {
      if (n.namespaceURI !== XHTML_NS || DROPPED.test(n.localName) || depth > 40) continue;
      var el = safeElement(n);
      if (el === false) continue;
      if (el) {
        if (el.localName !== 'img' && el.localName !== 'br') copySafe(n, el, depth + 1);
        out.appendChild(el);
      } else {
        copySafe(n, out, depth + 1);
      }
    }
  }
}

var parser = null;

// A DocumentFragment of the page's document holding the allowed part of the text.
function safeFragment(html) {
  var frag = document.createDocumentFragment();
  if (!html) return frag;
  parser = parser || new DOMParser();
  var body = parser.parseFromString(html, 'text/html').body;
  if (body && body.localName === 'body') copySafe(body, frag, 0);
  return frag;
}

var ENTITIES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: ' ' };

function entity(all, name) {
  if (name.charAt(0) !== '#') return ENTITIES[name.toLowerCase()] || all;
  var code = name.charAt(1).toLowerCase() === 'x' ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10);
  return code > 0 && code < 0x110000 ? String.fromCodePoint(code) : '';
}

// The text of an event for the day's accessible name. An attribute value never becomes
// markup, so a quick strip of the tags is enough here and keeps a month switch fast; what
// is shown on screen always comes from the inert parse.
function plainText(item) {
  if (item.plain === undefined) item.plain = textLines(item.text, ' ').replace(/\s+/g, ' ').trim();
  return item.plain;
}

// The first line of an event's text as plain text: the title a day cell shows.
function titleOf(item) {
  if (item.title === undefined) {
    var lines = textLines(item.text, '\n').split('\n');
    item.title = '';
    for (var i = 0; i < lines.length && !item.title; i++) item.title = lines[i].replace(/\s+/g, ' ').trim();
  }
  return item.title;
}

// The text without its markup, line breaks and paragraphs as brk.
function textLines(html, brk) {
  return html
    .replace(/<!--[\s\S]*?(-->|$)|<(script|style|template|textarea|title|svg|math|iframe|noscript|xmp)\b[\s\S]*?(<\/\2\s*>|$)/gi, '')
    .replace(/<\/?(br|p|div)\b[^>]*>/gi, brk)
    .replace(/<[^>]*>?/g, '')
    .replace(/&(#x[0-9a-f]+|#\d+|[a-z]+);?/gi, entity);
}

function fragmentOf(item) {
  if (!item.frag) item.frag = safeFragment(item.text);
  return item.frag.cloneNode(true);
}
