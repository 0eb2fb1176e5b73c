#!/usr/bin/env node
// Builds data/swfobject.js from the sources in player/src: the files are joined in order
// inside one function scope, comments and indentation are dropped. No dependencies.
//   node player/build.js          write data/swfobject.js
//   node player/build.js --check  fail when data/swfobject.js is not the build of the sources
'use strict';
const fs = require('fs');
const path = require('path');

const SOURCES = ['dates.js', 'settings.js', 'events.js', 'texts.js', 'dom.js', 'safehtml.js', 'ics.js', 'theme.js', 'viewer.js',
  'list.js', 'links.js', 'view.js', 'embed.js', 'main.js'];
const VERSION = '4.0';
const root = path.resolve(__dirname, '..');
const target = path.join(root, 'data', 'swfobject.js');

// Splits JavaScript into code, strings, template literals, regular expressions and comments,
// enough for the plain ES5/ES2015 style of the player sources.
function tokens(src) {
  const out = [];
  let i = 0, code = '';
  const flush = () => { if (code) out.push({ t: 'code', v: code }); code = ''; };
  const regexCanStart = () => {
    const prev = (code.match(/(\S)\s*$/) || [])[1];
    if (prev === undefined) {
      for (let k = out.length - 1; k >= 0; k--) {
        if (out[k].t === 'comment') continue;
        return out[k].t !== 'code' ? false : regexAfter(out[k].v);
      }
      return true;
    }
    return regexAfter(code);
  };
  function regexAfter(text) {
    const m = text.match(/(\S+)\s*$/);
    if (!m) return true;
    const last = m[1];
    if (/(^|[^\w$])(return|typeof|case|in|of|delete|void|throw|new)$/.test(last)) return true;
    return /[(,=:[!&|?{};+\-*%<>~^]$/.test(last);
  }
  while (i < src.length) {
    const c = src[i], n = src[i + 1];
    if (c === '/' && n === '/') {
      const end = src.indexOf('\n', i);
      flush();
      out.push({ t: 'comment', v: src.slice(i, end < 0 ? src.length : end) });
      i = end < 0 ? src.length : end;
    } else if (c === '/' && n === '*') {
      const end = src.indexOf('*/', i + 2);
      if (end < 0) throw new Error('unterminated comment');
      flush();
      out.push({ t: 'comment', v: src.slice(i, end + 2) });
      i = end + 2;
    } else if (c === '"' || c === "'" || c === '`') {
      let j = i + 1;
      while (j < src.length && src[j] !== c) {
        if (src[j] === '\\') j++;
        else if (c === '`' && src[j] === '$' && src[j + 1] === '{') throw new Error('template substitutions are not supported');
        else if (c !== '`' && src[j] === '\n') throw new Error('unterminated string at ' + i);
        j++;
      }
      flush();
      out.push({ t: 'str', v: src.slice(i, j + 1) });
      i = j + 1;
    } else if (c === '/' && regexCanStart()) {
      let j = i + 1, inClass = false;
      while (j < src.length && (src[j] !== '/' || inClass)) {
        if (src[j] === '\\') j++;
        else if (src[j] === '[') inClass = true;
        else if (src[j] === ']') inClass = false;
        else if (src[j] === '\n') throw new Error('unterminated regular expression at ' + i);
        j++;
      }
      j++;
      while (/[a-z]/i.test(src[j] || '')) j++;
      flush();
      out.push({ t: 'str', v: src.slice(i, j) });
      i = j;
    } else {
      code += c;
      i++;
    }
  }
  flush();
  return out;
}

// Line breaks stay (so automatic semicolons keep their meaning); blanks around punctuation
// that cannot join two tokens go.
function squeeze(code) {
  return code
    .replace(/[ \t]+/g, ' ')
    .replace(/ *\n[ \n]*/g, '\n')
    .replace(/ ?([{}()[\];,:=<>?&|!*%^~]) ?/g, '$1')
    .replace(/([^+\-]) ([+\-])/g, '$1$2')
    .replace(/([+\-]) ([^+\-])/g, '$1$2')
    .replace(/([^\/\s]) \//g, '$1/')
    .replace(/\/ ([^\/\s])/g, '/$1');
}

// A line break after punctuation that ends no statement by itself, or before one that
// cannot start a statement that continues the line above, can go.
function joinLines(text) {
  return text.replace(/([;{,(\[:?&|=+])\n|\n(?=[}).,:?&|])/g, '$1')
    .replace(/([})])\n(?![(\[+\-\/`'"])/g, '$1');
}

// Shortens the names the player declares itself (functions, parameters, variables). A
// name maps to one short name everywhere, so scoping is untouched; where it stands as a
// property (after "."), an object key or a method name it stays as it is. Arrow functions and shorthand
// properties are not used in the sources, which keeps this simple.
const KEEP = new Set(['window', 'document', 'location', 'navigator', 'console', 'undefined', 'arguments', 'constructor']);
const KEYWORDS = new Set(('break case catch class const continue debugger default delete do else export extends ' +
  'finally for function if import in instanceof let new return super switch this throw try typeof var void ' +
  'while with yield null true false of static get set async await').split(' '));

function lexCode(text) {
  const re = /[A-Za-z_$][\w$]*|\d[\w.]*|\s+|./g;
  return text.match(re) || [];
}

function renameLocals(toks) {
  // Flatten into one stream of pieces; strings and regular expressions are single pieces.
  const pieces = [];
  for (const tok of toks) {
    if (tok.t === 'code') for (const p of lexCode(tok.v)) pieces.push({ v: p, code: true });
    else pieces.push({ v: tok.v, code: false });
  }
  const isId = (p) => p && p.code && /^[A-Za-z_$][\w$]*$/.test(p.v) && !KEYWORDS.has(p.v);
  const sig = [];
  pieces.forEach((p, i) => { if (p.code && !/^\s+$/.test(p.v)) sig.push(i); else if (!p.code) sig.push(i); });
  const at = (k) => (k >= 0 && k < sig.length ? pieces[sig[k]] : null);
  if (sig.some((i) => pieces[i].v === '=' && pieces[sig[sig.indexOf(i) + 1]] && pieces[sig[sig.indexOf(i) + 1]].v === '>')) {
    throw new Error('arrow functions are not supported by the build');
  }
  // keys: where a name stands as an object key or a method name, and so is never shortened.
  const declared = new Set(), property = new Set(), seen = new Set(), keys = new Set();
  // bodies: the "{" of each function's and method's body.
  const bodies = new Set();
  const params = (k, body) => { // k: index in sig of "("
    for (k++; at(k) && at(k).v !== ')'; k++) if (isId(at(k))) declared.add(at(k).v);
    if (body && at(k + 1) && at(k + 1).v === '{') bodies.add(at(k + 1));
  };
  let classDepth = [], depth = 0;
  for (let k = 0; k < sig.length; k++) {
    const p = at(k), prev = at(k - 1), next = at(k + 1);
    if (isId(p) || (p.code && /^[A-Za-z_$]/.test(p.v))) seen.add(p.v);
    if (p.v === '{') depth++;
    if (p.v === '}') { depth--; if (classDepth.length && classDepth[classDepth.length - 1] === depth) classDepth.pop(); }
    if (!isId(p)) {
      if (p.v === 'function') {
        let j = k + 1;
        if (isId(at(j))) { declared.add(at(j).v); j++; }
        params(j, true);
      } else if (p.v === 'class' && isId(next)) {
        declared.add(next.v);
        classDepth.push(depth);
      } else if ((p.v === 'var' || p.v === 'let' || p.v === 'const') && isId(next)) {
        let j = k + 1, nest = 0;
        declared.add(at(j).v);
        for (j++; at(j); j++) {
          const v = at(j).v;
          if (v === '(' || v === '[' || v === '{') nest++;
          else if (v === ')' || v === ']' || v === '}') { if (--nest < 0) break; }
          else if (nest === 0 && (v === ';' || v === 'in' || v === 'of')) break;
          else if (nest === 0 && v === ',' && isId(at(j + 1))) declared.add(at(j + 1).v);
        }
      } else if (p.v === 'catch' && next && next.v === '(') {
        params(k + 1);
      }
      continue;
    }
    if (prev && prev.v === '.') property.add(p.v);
    else if (next && next.v === ':' && prev && (prev.v === '{' || prev.v === ',')) { property.add(p.v); keys.add(k); }
    else if (classDepth.length && classDepth[classDepth.length - 1] === depth - 1 && next && next.v === '(') {
      property.add(p.v);
      keys.add(k);
      params(k + 1, true);
    }
  }
  const names = [...declared].filter((n) => !KEEP.has(n) && !(n in globalThis));
  const counts = new Map(names.map((n) => [n, 0]));
  for (const i of sig) if (counts.has(pieces[i].v) && pieces[i].code) counts.set(pieces[i].v, counts.get(pieces[i].v) + 1);
  names.sort((a, b) => counts.get(b) * (b.length - 1) - counts.get(a) * (a.length - 1));
  const letters = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ';
  const short = new Map();
  let n = 0;
  const nextName = () => {
    for (;;) {
      let k = n++, s = letters[k % 52];
      for (k = Math.floor(k / 52); k > 0; k = Math.floor(k / 52) - 1) s = letters[(k - 1) % 52] + s;
      if (!seen.has(s) && !KEYWORDS.has(s) && !KEEP.has(s) && !(s in globalThis)) return s;
    }
  };
  // The player reads "this" more than any name it declares: it gets the first short name.
  const self = nextName();
  for (const name of names) if (name.length > 1) short.set(name, nextName());
  // Members whose names start with "_" are the player's own and shortened wherever they stand.
  // The most used get the shortest names.
  const memberUses = new Map();
  for (const i of sig) {
    if (pieces[i].code && /^_[A-Za-z]\w*$/.test(pieces[i].v)) memberUses.set(pieces[i].v, (memberUses.get(pieces[i].v) || 0) + 1);
  }
  const members = new Map();
  let m = 0;
  for (const [name] of [...memberUses].sort((a, b) => b[1] - a[1])) {
    let s;
    do s = '_' + letters[m % 52] + (m >= 52 ? letters[Math.floor(m / 52) - 1] : ''), m++;
    while (seen.has(s));
    members.set(name, s);
  }
  for (let k = 0; k < sig.length; k++) {
    const p = at(k), prev = at(k - 1);
    if (!p.code) continue;
    if (members.has(p.v)) {
      p.v = members.get(p.v);
    } else if (short.has(p.v) && !(prev && prev.v === '.') && !keys.has(k)) {
      p.v = short.get(p.v);
    }
  }
  // A property name read often (".getAttribute", ".textContent") is reached as a[x], x one
  // short variable holding the name, where that is shorter in all.
  const uses = new Map();
  for (let k = 1; k < sig.length; k++) {
    const p = at(k);
    if (at(k - 1).v === '.' && p.code && /^[A-Za-z_$][\w$]*$/.test(p.v)) uses.set(p.v, (uses.get(p.v) || 0) + 1);
  }
  const aliases = new Map(), decl = [];
  for (const [name, count] of uses) {
    const alias = nextName();
    if (count * (name.length + 1) > count * (alias.length + 2) + alias.length + name.length + 4) {
      aliases.set(name, alias);
      decl.push([alias, "'" + name + "'"]);
    } else {
      n--;
    }
  }
  for (let k = 1; k < sig.length; k++) {
    const p = at(k), dot = at(k - 1);
    if (dot.v === '.' && p.code && aliases.has(p.v)) {
      dot.v = '';
      p.v = '[' + aliases.get(p.v) + ']';
    }
  }
  // So is a string written often ('div', 'px}'); never an object key, whose quotes are its name.
  const strings = new Map(), asKey = new Set();
  for (let k = 1; k < sig.length; k++) {
    const p = at(k), v = p.v;
    if (p.code || !/^['"]/.test(v) || v === "'use strict'") continue;
    if (/^[{,]$/.test(at(k - 1).v) && at(k + 1) && at(k + 1).v === ':') asKey.add(v);
    if (!strings.has(v)) strings.set(v, []);
    strings.get(v).push(p);
  }
  for (const [text, found] of [...strings].sort((a, b) => b[1].length * b[0].length - a[1].length * a[0].length)) {
    if (asKey.has(text)) continue;
    const alias = nextName();
    if (found.length * (text.length - alias.length) > alias.length + text.length + 2) {
      decl.push([alias, text]);
      for (const p of found) Object.assign(p, { v: alias, code: true });
    } else {
      n--;
    }
  }
  aliasThis(sig.map((i) => pieces[i]).filter((p) => p.code), bodies, self);
  joinVars(pieces);
  // After the "use strict" directive, which must come first.
  // The strings stay strings, so that squeezing the code leaves their blanks alone.
  const head = [];
  decl.forEach(([alias, text], i) => head.push({ v: (i ? ',' : 'var ') + alias + '=', code: true }, { v: text, code: false }));
  if (decl.length) pieces.splice(pieces.findIndex((p) => p.v === ';') + 1, 0, ...head, { v: ';', code: true });
  return pieces;
}

// A function that reads "this" often reads it from a variable of one letter set at its start
// ("var a=this;"). Arrow functions are not used, so "this" belongs to the innermost function.
// code: the code pieces in order; bodies: the "{" pieces that open a function's body.
function aliasThis(code, bodies, name) {
  const stack = [];
  for (const [k, p] of code.entries()) {
    if (p.v === '{') {
      stack.push(bodies.has(p) ? { open: p, next: code[k + 1], uses: [] } : null);
    } else if (p.v === '}') {
      // A "var" that starts the body takes the variable in: "{var a=this,b=1;".
      const fn = stack.pop(), join = fn && fn.next.v === 'var';
      if (fn && fn.uses.length * 3 > (join ? 7 : 11)) {
        fn.open.v = '{var ' + name + '=this' + (join ? '' : ';');
        if (join) fn.next.v = ',';
        for (const use of fn.uses) use.v = name;
      }
    } else if (p.v === 'this') {
      for (let i = stack.length - 1; i >= 0; i--) if (stack[i]) { stack[i].uses.push(p); break; }
    }
  }
}

// "var a = 1; var b = 2;" becomes "var a = 1, b = 2;". A statement is followed to its ";" at
// its own nesting; a line break there (the end of a statement without ";") leaves it alone.
function joinVars(pieces) {
  const sig = [];
  pieces.forEach((p, i) => { if (!p.code || !/^\s+$/.test(p.v)) sig.push(i); });
  const at = (k) => (k >= 0 && k < sig.length ? pieces[sig[k]] : null);
  const endOf = (k) => { // k: index in sig of the first piece after "var"
    for (let nest = 0; k < sig.length; k++) {
      const v = at(k).code ? at(k).v : '';
      if (v === '(' || v === '[' || v === '{') nest++;
      else if (v === ')' || v === ']' || v === '}') { if (--nest < 0) return -1; }
      else if (nest === 0 && v === ';') return k;
      // Whitespace between this piece and the next.
      if (nest === 0) for (let i = sig[k] + 1; i < sig[k + 1]; i++) if (pieces[i].v.includes('\n')) return -1;
    }
    return -1;
  };
  for (let k = 1; k < sig.length; k++) {
    if (!(at(k).code && at(k).v === 'var' && [';', '{', '}'].includes(at(k - 1).v))) continue;
    for (let end = endOf(k + 1); end > 0 && at(end + 1) && at(end + 1).code && at(end + 1).v === 'var'; end = endOf(end + 2)) {
      at(end).v = ',';
      at(end + 1).v = '';
      for (let i = sig[end] + 1; i < sig[end + 2]; i++) pieces[i].v = '';
    }
  }
}

// 'a' + 'b' becomes 'ab' where nothing after the second string binds tighter than "+".
function foldStrings(toks) {
  const out = [];
  for (let i = 0; i < toks.length; i++) {
    const t = toks[i], prev = out[out.length - 2], plus = out[out.length - 1];
    const next = toks[i + 1];
    if (t.t === 'str' && prev && prev.t === 'str' && plus.t === 'code' && /^\s*\+\s*$/.test(plus.v) &&
        /^['"]/.test(t.v) && t.v[0] === prev.v[0] && !(next && next.t === 'code' && /^\s*[.[(]/.test(next.v))) {
      out.pop();
      out[out.length - 1] = { t: 'str', v: prev.v.slice(0, -1) + t.v.slice(1) };
    } else {
      out.push(t);
    }
  }
  return out;
}

function build() {
  const parts = SOURCES.map((f) => fs.readFileSync(path.join(__dirname, 'src', f), 'utf8'));
  const body = "'use strict';\nvar VERSION='" + VERSION + "';\n" + parts.join('\n');
  // Comments go first; a block comment leaves a blank so that it still separates tokens.
  const toks = foldStrings(tokens(body).filter((t) => t.t !== 'comment' || t.v.startsWith('/*'))
    .map((t) => (t.t === 'comment' ? { t: 'code', v: ' ' } : t)));
  let text = '', code = '';
  for (const p of renameLocals(toks)) {
    if (p.code) { code += p.v; continue; }
    // Blanks between punctuation and a string or regular expression can go too.
    code = squeeze(code).replace(/([^\w$\s]) +$/, '$1');
    if (/[^\w$\s]$/.test(text)) code = code.replace(/^ +(?=[^\w$\s])/, '');
    text += code + p.v;
    code = '';
  }
  code = squeeze(code);
  if (/[^\w$\s]$/.test(text)) code = code.replace(/^ +(?=[^\w$\s])/, '');
  text += code;
  // A line break may have been left at either side of a removed comment.
  text = joinLines(text.replace(/\n[ \n]*/g, '\n').trim());
  return '/* Quillmoor Datelark calendar player ' + VERSION + '. Built from player/src by player/build.js. */\n' +
    '(function(){\n' + text + '\n})();\n';
}

const out = build();
if (process.argv.includes('--check')) {
  const current = fs.existsSync(target) ? fs.readFileSync(target, 'utf8') : '';
  if (current !== out) {
    console.error('data/swfobject.js is not the build of player/src: run node player/build.js');
    process.exit(1);
  }
  console.log('data/swfobject.js is up to date (' + Buffer.byteLength(out) + ' bytes)');
} else {
  fs.writeFileSync(target, out);
  console.log('wrote ' + path.relative(process.cwd(), target) + ' (' + Buffer.byteLength(out) + ' bytes)');
}
