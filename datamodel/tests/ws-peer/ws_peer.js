'use strict';
// An independent WebSocket peer (the `ws` package) for the framing tests of the lobby
// connection. It listens on 127.0.0.1 on a free port, prints the port as its first line and
// then one line per event the test may wait for. It ends when its standard input closes or
// when it is killed.
//
//   node ws_peer.js echo                 every binary message comes back as it is
//   node ws_peer.js fragmented           every message comes back cut into three fragments
//   node ws_peer.js pair                 two messages come back as one message
//   node ws_peer.js ping                 each message is answered by a ping with a payload; the
//                                        message comes back once the matching pong arrived
//   node ws_peer.js close <code|none|raw:<hex>> [reason]
//                                        the first message is answered by a close frame;
//                                        prints "closed <code> <reason>" with the client's answer
//   node ws_peer.js accept <wrong|missing>
//                                        a raw HTTP server answering the handshake with a wrong
//                                        or no accept header
//   node ws_peer.js after101 <hex>       a raw HTTP server sending the 101 response and, in the
//                                        same write, one binary frame with the given payload
//   node ws_peer.js bridge <targetPort>  each WebSocket client gets a TCP connection to
//                                        127.0.0.1:<targetPort>; binary message payloads go to
//                                        TCP as they are, TCP bytes come back as binary messages

const crypto = require('crypto');
const net = require('net');
const { WebSocketServer } = require('ws');

const GUID = '258EAFA5-E914-47DA-95CA-C5AB0DC85B11';
const [mode, arg1, arg2] = process.argv.slice(2);

function say(line) {
  process.stdout.write(line + '\n');
}

function acceptOf(key) {
  return crypto.createHash('sha1').update(key + GUID).digest('base64');
}

function serverFrame(opcode, payload) {
  const n = payload.length;
  let header;
  if (n <= 125) {
    header = Buffer.from([0x80 | opcode, n]);
  } else if (n <= 0xffff) {
    header = Buffer.from([0x80 | opcode, 126, n >> 8, n & 0xff]);
  } else {
    header = Buffer.alloc(10);
    header[0] = 0x80 | opcode;
    header[1] = 127;
    header.writeBigUInt64BE(BigInt(n), 2);
  }
  return Buffer.concat([header, payload]);
}

function rawHttpServer(answer) {
  const server = net.createServer((socket) => {
    let request = Buffer.alloc(0);
    socket.on('data', (chunk) => {
      request = Buffer.concat([request, chunk]);
      const end = request.indexOf('\r\n\r\n');
      if (end < 0) return;
      const text = request.subarray(0, end).toString('utf8');
      const keyLine = text.split('\r\n').find((line) => /^sec-websocket-key: /i.test(line));
      const key = keyLine ? keyLine.split(': ')[1] : '';
      say('request ' + JSON.stringify(text));
      socket.write(answer(key));
      request = request.subarray(end + 4);
    });
    socket.on('error', () => {});
  });
  server.listen(0, '127.0.0.1', () => say(String(server.address().port)));
}

function wsServer(onConnection) {
  const wss = new WebSocketServer({ host: '127.0.0.1', port: 0, perMessageDeflate: false });
  wss.on('listening', () => say(String(wss.address().port)));
  wss.on('connection', (ws, request) => {
    say('connected ' + request.url);
    ws.on('error', (error) => say('error ' + error.message));
    onConnection(ws);
  });
}

function closeFrameFor(code, reason) {
  if (code === 'none') return serverFrame(8, Buffer.alloc(0));
  if (code.startsWith('raw:')) return serverFrame(8, Buffer.from(code.slice(4), 'hex'));
  const payload = Buffer.alloc(2);
  payload.writeUInt16BE(Number(code), 0);
  return serverFrame(8, Buffer.concat([payload, Buffer.from(reason || '', 'utf8')]));
}

switch (mode) {
  case 'echo':
    wsServer((ws) => ws.on('message', (data, isBinary) => ws.send(data, { binary: isBinary })));
    break;
  case 'fragmented':
    wsServer((ws) =>
      ws.on('message', (data) => {
        const third = Math.max(1, Math.floor(data.length / 3));
        ws.send(data.subarray(0, third), { binary: true, fin: false });
        ws.ping(Buffer.from('between'));
        ws.send(data.subarray(third, 2 * third), { binary: true, fin: false });
        ws.send(data.subarray(2 * third), { binary: true, fin: true });
      }));
    break;
  case 'pair':
    wsServer((ws) => {
      let held = null;
      ws.on('message', (data) => {
        if (held === null) {
          held = data;
          return;
        }
        ws.send(Buffer.concat([held, data]), { binary: true });
        held = null;
      });
    });
    break;
  case 'ping':
    wsServer((ws) => {
      const waiting = new Map();
      let next = 0;
      ws.on('message', (data) => {
        const probe = 'probe-' + next++;
        waiting.set(probe, data);
        ws.ping(Buffer.from(probe));
      });
      ws.on('pong', (payload) => {
        const probe = payload.toString('utf8');
        say('pong ' + probe);
        if (waiting.has(probe)) {
          ws.send(waiting.get(probe), { binary: true });
          waiting.delete(probe);
        }
      });
    });
    break;
  case 'close':
    wsServer((ws) => {
      ws.on('close', (code, reason) => say('closed ' + code + ' ' + reason.toString('utf8')));
      ws.once('message', () => {
        // Written by hand, so that codes the package refuses to send (1005, 5000) go out too.
        ws._socket.write(closeFrameFor(arg1, arg2));
      });
    });
    break;
  case 'accept':
    rawHttpServer((key) => {
      const lines = ['HTTP/1.1 101 Switching Protocols', 'Upgrade: websocket', 'Connection: Upgrade'];
      if (arg1 === 'wrong') lines.push('Sec-WebSocket-Accept: ' + acceptOf(key + 'x'));
      return lines.join('\r\n') + '\r\n\r\n';
    });
    break;
  case 'after101':
    rawHttpServer((key) => {
      const head = 'HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n' +
        'Sec-WebSocket-Accept: ' + acceptOf(key) + '\r\n\r\n';
      return Buffer.concat([Buffer.from(head, 'utf8'), serverFrame(2, Buffer.from(arg1 || '', 'hex'))]);
    });
    break;
  case 'bridge':
    wsServer((ws) => {
      const tcp = net.connect(Number(arg1), '127.0.0.1');
      const early = [];
      tcp.on('connect', () => {
        for (const data of early) tcp.write(data);
        early.length = 0;
      });
      tcp.on('data', (data) => ws.send(data, { binary: true }));
      tcp.on('close', () => ws.close());
      tcp.on('error', () => ws.terminate());
      ws.on('message', (data) => (tcp.connecting ? early.push(data) : tcp.write(data)));
      ws.on('close', () => tcp.end());
    });
    break;
  default:
    process.stderr.write('unknown mode ' + mode + '\n');
    process.exit(2);
}

process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
