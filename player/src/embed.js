// How pages reach the player: the SWFObject script form calls write(id); the object form
// (and the program's preview page) has an <object>/<embed> of NAME.swf with the FlashVars
// ww and hh, which is replaced by the calendar drawn from NAME.xml.

var MESSAGES = {
  disk: 'This calendar must be served by a web server: it cannot load its file from a page opened from disk.',
  load: 'The calendar file could not be loaded: ',
  read: 'The calendar file could not be read: '
};

function flashVars(text) {
  var out = {};
  String(text || '').split('&').forEach(function (pair) {
    var i = pair.indexOf('=');
    if (i > 0) out[pair.slice(0, i).trim().toLowerCase()] = pair.slice(i + 1).trim();
  });
  return out;
}

function sizeOf(value) {
  var n = parseInt(value, 10);
  return isFinite(n) && n >= 50 && n <= 4000 ? n : null;
}

function showMessage(host, width, height, text) {
  installBaseCss();
  var box = el('div', 'dlk dlk-msg');
  box.style.width = width + 'px';
  box.style.height = height + 'px';
  attr(box, 'role', 'alert');
  attr(box, 'data-state', 'error');
  box.textContent = text;
  host.textContent = '';
  host.appendChild(box);
}

// XMLHttpRequest rather than fetch: the program's preview browser may read files beside a
// page opened from disk, which fetch never does.
function loadText(url, done) {
  var xhr = new XMLHttpRequest();
  var finished = false;
  function end(text) {
    if (finished) return;
    finished = true;
    done(text);
  }
  try {
    xhr.open('GET', url, true);
    xhr.onload = function () {
      var ok = (xhr.status >= 200 && xhr.status < 300) || (xhr.status === 0 && xhr.responseText);
      end(ok ? xhr.responseText : null);
    };
    xhr.onerror = xhr.onabort = xhr.ontimeout = function () { end(null); };
    xhr.send();
  } catch (e) {
    end(null);
  }
}

// Draws the calendar of the file at xmlUrl into host; opts: width, height (null when the
// page names none), transparent, feed (the iCalendar file the page says lies beside it).
function drawCalendar(host, xmlUrl, opts) {
  var width = opts.width || 200, height = opts.height || 220;
  var url, name = String(xmlUrl).split(/[\/\\]/).pop();
  attr(host, 'data-datelark', 'loading');
  try {
    url = new URL(xmlUrl, document.baseURI).href;
  } catch (e) {
    showMessage(host, width, height, MESSAGES.load + name);
    return;
  }
  loadText(url, function (text) {
    try {
      if (text === null) {
        showMessage(host, width, height, location.protocol === 'file:' ? MESSAGES.disk : MESSAGES.load + name);
        return;
      }
      var data;
      try {
        data = readCalendarFile(text);
      } catch (e) {
        showMessage(host, width, height, MESSAGES.read + name);
        return;
      }
      var cal = new Calendar(host, data, {
        width: opts.width || sizeOf(data.settings.w) || 200,
        height: opts.height || sizeOf(data.settings.h) || 220,
        transparent: opts.transparent || data.settings.transparent,
        base: url,
        feed: opts.feed
      });
      host.datelarkCalendar = cal;
      attr(host, 'data-datelark', 'ready');
    } catch (e) {
      report(e);
      showMessage(host, width, height, MESSAGES.read + name);
    }
  });
}

// version and bgcolor are accepted for the page's sake; the calendar file has the colours.
function SWFObject(movie, xml, width, height) {
  this.movie = String(movie || '');
  this.xml = String(xml || '') || this.movie.replace(/\.swf$/i, '.xml');
  this.width = width;
  this.height = height;
  this.params = {};
  this.variables = {};
}

SWFObject.prototype.addParam = function (name, value) {
  this.params[String(name).toLowerCase()] = String(value);
};

SWFObject.prototype.addVariable = function (name, value) {
  this.variables[String(name).toLowerCase()] = String(value);
};

SWFObject.prototype.write = function (id) {
  try {
    var host = typeof id === 'string' ? document.getElementById(id) : id;
    if (!host) return false;
    var vars = flashVars(this.params.flashvars);
    for (var k in this.variables) vars[k] = this.variables[k];
    written.push(new URL(this.xml, document.baseURI).href);
    drawCalendar(host, this.xml, {
      width: sizeOf(vars.ww) || sizeOf(this.width),
      height: sizeOf(vars.hh) || sizeOf(this.height),
      transparent: String(this.params.wmode).toLowerCase() === 'transparent',
      feed: vars.ics
    });
    return true;
  } catch (e) {
    report(e);
    return false;
  }
};

// Calendar files already drawn by write() on this page.
var written = [];

function paramsOf(object) {
  var out = {};
  var list = object.getElementsByTagName('param');
  for (var i = 0; i < list.length; i++) {
    var name = (list[i].getAttribute('name') || '').toLowerCase();
    if (name && !(name in out)) out[name] = list[i].getAttribute('value') || '';
  }
  return out;
}

// The movie, FlashVars and wmode of an <object> or a lone <embed>.
function movieOf(node) {
  if (node.localName === 'object') {
    var p = paramsOf(node);
    var inner = node.getElementsByTagName('embed')[0];
    return {
      movie: p.movie || p.src || node.getAttribute('data') || (inner && inner.getAttribute('src')) || '',
      vars: p.flashvars || (inner && inner.getAttribute('flashvars')) || '',
      wmode: p.wmode || (inner && inner.getAttribute('wmode')) || ''
    };
  }
  return { movie: node.getAttribute('src') || '', vars: node.getAttribute('flashvars') || '', wmode: node.getAttribute('wmode') || '' };
}

function replaceMovies() {
  var found = document.querySelectorAll('object, embed');
  for (var i = 0; i < found.length; i++) {
    var node = found[i];
    // An <embed> inside an <object> is the same calendar.
    if (node.hasAttribute('data-datelark') || !node.isConnected) continue;
    if (node.localName === 'embed' && node.parentElement && node.parentElement.closest('object')) continue;
    if (node.closest('[data-datelark]')) continue;
    var m = movieOf(node);
    var vars = flashVars(m.vars);
    if (!/\.swf$/i.test(m.movie.trim()) || !vars.ww || !vars.hh) continue;
    var xml = m.movie.trim().replace(/\.swf$/i, '.xml');
    attr(node, 'data-datelark', 'replaced');
    var abs;
    try { abs = new URL(xml, document.baseURI).href; } catch (e) { continue; }
    // A page that also draws this calendar through the script form shows it once.
    if (written.indexOf(abs) >= 0) {
      node.style.display = 'none';
      continue;
    }
    var host = document.createElement('div');
    host.style.display = 'inline-block';
    host.style.verticalAlign = 'top';
    host.style.maxWidth = '100%';
    if (node.id) host.id = node.id;
    node.replaceWith(host);
    drawCalendar(host, xml, {
      width: sizeOf(vars.ww) || sizeOf(node.getAttribute('width')),
      height: sizeOf(vars.hh) || sizeOf(node.getAttribute('height')),
      transparent: m.wmode.toLowerCase() === 'transparent',
      feed: vars.ics
    });
  }
}

function scan() {
  try {
    replaceMovies();
  } catch (e) {
    report(e);
  }
}
