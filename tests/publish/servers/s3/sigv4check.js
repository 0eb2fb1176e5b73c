'use strict';
// A check in front of the S3 test server: recomputes every request's Signature V4 (header
// form) and the SHA-256 of its body, refuses a request that does not match with 403, and
// passes the others on unchanged. Prints "OK METHOD PATH" or "REFUSED reason" per request.
//
//   node sigv4check.js PORT UPSTREAM_PORT ACCESS_KEY SECRET
//   node sigv4check.js --self-test     (AWS's published test vectors)

const crypto = require('crypto');
const http = require('http');

const sha256 = (data) => crypto.createHash('sha256').update(data).digest('hex');
const hmac = (key, data) => crypto.createHmac('sha256', key).update(data).digest();

// RFC 3986: everything but A-Z a-z 0-9 - . _ ~ is encoded.
function uriEncode(text) {
  return Array.from(Buffer.from(text, 'utf8'))
    .map((b) => {
      const c = String.fromCharCode(b);
      return /[A-Za-z0-9\-._~]/.test(c) ? c : '%' + b.toString(16).toUpperCase().padStart(2, '0');
    })
    .join('');
}

const decode = (text) => decodeURIComponent(text.replace(/\+/g, '%20'));

function canonicalUri(rawPath) {
  return rawPath.split('/').map((s) => uriEncode(decode(s))).join('/') || '/';
}

function canonicalQuery(rawQuery) {
  if (!rawQuery) return '';
  return rawQuery
    .split('&')
    .filter((p) => p.length)
    .map((p) => {
      const eq = p.indexOf('=');
      const name = eq < 0 ? p : p.slice(0, eq);
      const value = eq < 0 ? '' : p.slice(eq + 1);
      return [uriEncode(decode(name)), uriEncode(decode(value))];
    })
    .sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : a[1] < b[1] ? -1 : a[1] > b[1] ? 1 : 0))
    .map(([n, v]) => n + '=' + v)
    .join('&');
}

// rawHeaders: [name, value, name, value, ...] as received.
function signature({ method, url, rawHeaders, signedHeaders, payloadHash, amzDate, scope, secret }) {
  const q = url.indexOf('?');
  const path = q < 0 ? url : url.slice(0, q);
  const query = q < 0 ? '' : url.slice(q + 1);
  const values = {};
  for (let i = 0; i < rawHeaders.length; i += 2) {
    const name = rawHeaders[i].toLowerCase();
    const value = rawHeaders[i + 1].trim().replace(/\s+/g, ' ');
    values[name] = name in values ? values[name] + ',' + value : value;
  }
  const headers = signedHeaders.map((h) => h + ':' + (values[h] ?? '') + '\n').join('');
  const request = [method, canonicalUri(path), canonicalQuery(query), headers, signedHeaders.join(';'), payloadHash].join(
    '\n',
  );
  const toSign = ['AWS4-HMAC-SHA256', amzDate, scope, sha256(request)].join('\n');
  const [date, region, service] = scope.split('/');
  let key = hmac('AWS4' + secret, date);
  key = hmac(key, region);
  key = hmac(key, service);
  key = hmac(key, 'aws4_request');
  return crypto.createHmac('sha256', key).update(toSign).digest('hex');
}

// Why the request is refused, or null.
function check(req, body, keys) {
  const auth = req.headers['authorization'] || '';
  const m = /^AWS4-HMAC-SHA256 Credential=([^/]+)\/(\d{8}\/[^/]+\/[^/]+\/aws4_request), ?SignedHeaders=([a-z0-9;-]+), ?Signature=([0-9a-f]{64})$/.exec(
    auth,
  );
  if (!m) return 'no Signature V4 authorization';
  const [, accessKey, scope, signedList, given] = m;
  if (!(accessKey in keys)) return 'unknown access key ' + accessKey;
  const signedHeaders = signedList.split(';');
  for (const needed of ['host', 'x-amz-date', 'x-amz-content-sha256'])
    if (!signedHeaders.includes(needed)) return needed + ' is not signed';
  const payloadHash = req.headers['x-amz-content-sha256'];
  if (payloadHash !== sha256(body)) return 'x-amz-content-sha256 is not the SHA-256 of the body';
  const amzDate = req.headers['x-amz-date'] || '';
  if (!amzDate.startsWith(scope.slice(0, 8))) return 'x-amz-date is not the date of the scope';
  const expected = signature({
    method: req.method,
    url: req.url,
    rawHeaders: req.rawHeaders,
    signedHeaders,
    payloadHash,
    amzDate,
    scope,
    secret: keys[accessKey],
  });
  return expected === given ? null : 'signature does not match';
}

function serve(port, upstream, keys) {
  const server = http.createServer((req, res) => {
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', () => {
      const body = Buffer.concat(chunks);
      const refusal = check(req, body, keys);
      if (refusal) {
        console.log('REFUSED ' + req.method + ' ' + req.url + ': ' + refusal);
        const xml = `<?xml version="1.0" encoding="UTF-8"?><Error><Code>SignatureDoesNotMatch</Code><Message>${refusal}</Message></Error>`;
        res.writeHead(403, { 'Content-Type': 'application/xml', 'Content-Length': Buffer.byteLength(xml) });
        res.end(xml);
        return;
      }
      console.log('OK ' + req.method + ' ' + req.url);
      const headers = { ...req.headers, 'content-length': String(body.length) };
      delete headers['transfer-encoding'];
      delete headers['expect'];
      const out = http.request({ host: '127.0.0.1', port: upstream, method: req.method, path: req.url, headers }, (up) => {
        res.writeHead(up.statusCode, up.headers);
        up.pipe(res);
      });
      out.on('error', (e) => {
        res.writeHead(502);
        res.end(String(e));
      });
      out.end(body);
    });
  });
  server.listen(port, '127.0.0.1');
}

// Cases of AWS's Signature V4 test suite (service "service", region us-east-1).
function selfTest() {
  const base = {
    amzDate: '20150830T123600Z',
    scope: '20150830/us-east-1/service/aws4_request',
    secret: 'wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY',
    payloadHash: sha256(''),
    signedHeaders: ['host', 'x-amz-date'],
    rawHeaders: ['Host', 'example.amazonaws.com', 'X-Amz-Date', '20150830T123600Z'],
  };
  const cases = [
    ['get-vanilla', 'GET', '/', '5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31'],
    [
      'get-vanilla-query-order-key-case',
      'GET',
      '/?Param2=value2&Param1=value1',
      'b97d918cfa904a5beff61c982a1b6f458b799221646efd99d3219ec94cdf2500',
    ],
  ];
  let failed = 0;
  for (const [name, method, url, expected] of cases) {
    const got = signature({ ...base, method, url });
    if (got !== expected) {
      console.log(`FAIL ${name}: ${got}, expected ${expected}`);
      failed++;
    } else {
      console.log(`PASS ${name}`);
    }
  }
  process.exit(failed ? 1 : 0);
}

if (process.argv[2] === '--self-test') selfTest();
else serve(Number(process.argv[2]), Number(process.argv[3]), { [process.argv[4]]: process.argv[5] });
