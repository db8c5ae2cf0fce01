// Where a browser under test sends whatever is not for this machine: a proxy on 127.0.0.1 that
// forwards nothing, records each request (a URL, or host:port for a tunnel) and refuses it. A
// browser told to use it for every address but 127.0.0.1 reaches nothing else, and the test
// learns what it tried.
'use strict';

const http = require('node:http');

async function startNetworkSink() {
  const attempts = [];
  const server = http.createServer((request, response) => {
    attempts.push(request.url);
    response.writeHead(403).end();
  });
  server.on('connect', (request, socket) => {
    attempts.push(request.url);
    socket.end('HTTP/1.1 403 Forbidden\r\n\r\n');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    port,
    url: `http://127.0.0.1:${port}`,
    attempts,
    close: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(done);
    }),
  };
}

module.exports = { startNetworkSink };
