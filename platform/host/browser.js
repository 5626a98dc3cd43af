// The page's side of the browser host, put in front of the program by the linker (tapyard.js).
//
// What a page builds on, all of it on `window.tapyard` (made here; what the page put there first is kept):
//   <canvas id="canvas">     the page holds one, sized by its style (the whole viewport, say). The program draws
//                            in it at the device's pixel ratio, the 9:16 picture letterboxed in the middle.
//   tapyard.onProgress       set by the page before tapyard.js loads: onProgress(done, total) in bytes, while the
//                            packed assets (tapyard.data) arrive.
//   tapyard.ready            a Promise: resolved once the first picture is on the canvas; rejected with an Error
//                            whose message is one line for the player when the games cannot start (another tab
//                            has them open, no WebGL 2).
//   tapyard.drive(line)      a Promise of the driver's one-line JSON answer (a string) to one of its commands, the
//                            same as tapyard-drive gives. Commands run one after another, after `ready`. `wait S`
//                            lets S seconds of real time go by while the page plays; the others run at once on a
//                            simulated clock between two of the browser's frames (`play S` lets the open game's
//                            scripted player play S seconds).
//   tapyard.onNotice         optional, set by the page: onNotice(line, lasting) with one line for the player when
//                            the browser's storage fails; play goes on. A lasting line holds for the whole visit.
//   tapyard.onQuit           optional: called when the player quits from the menu. Without it the page reloads,
//                            as a phone would start the program again.
// The page sends nothing anywhere; the program's progress lives in the browser's storage (IndexedDB).

var tapyard = (globalThis.tapyard = globalThis.tapyard || {});

(() => {
  const canvas = document.getElementById('canvas');
  const dataFolder = '/data';
  const isTouchScreen = matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
  // Whether the program has started, and takes calls.
  let started, lastLine = '', live = false;

  tapyard.ready = new Promise((resolve, reject) => (started = {resolve, reject}));
  // Keeps an early rejection from being reported as unhandled; the page still sees it.
  tapyard.ready.catch(() => {});

  function fail(line) {
    started.reject(new Error(line));
  }

  function log(line) {
    console.error(line);
    lastLine = line;
  }

  Module.canvas = canvas;
  Module.arguments = ['--data-dir', dataFolder].concat(isTouchScreen ? ['--config', '/tmp/touch-screen.json'] : []);
  Module.printErr = log;
  Module.setStatus = (text) => {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (parts && tapyard.onProgress) tapyard.onProgress(Number(parts[1]), Number(parts[2]));
  };

  // --- Storage: the data folder lives in IndexedDB, read before the program starts and saved after a frame that
  // wrote to it and when the page is hidden. Each file or folder is one record under its path with its time, mode
  // and contents, as earlier builds of the page kept them. Each file is saved in a transaction of its own, the
  // smallest first, so that storage too full for the share picture still takes the progress. A save that fails,
  // however its transaction ends, is tried again a little later and with every later save, until it holds.

  const kStore = 'FILE_DATA';
  const kLines = {
    notKept: 'Progress is not kept in this browser: it is lost when the page closes.',
    unread: 'Your progress could not be read, so none is kept this time. Reload the page to try again.',
    full: "This browser's storage is full, so your progress is not saved. Free some space to keep it.",
    unsaved: 'Your progress could not be saved just now. Tapyard keeps trying while you play.',
  };
  const kFirstRetry = 1000, kLastRetry = 30000;
  let database = null, keeping = false, saving = false, again = false, afterSave = [];
  let failures = 0, retry = 0, round = 0, told = false;

  // One line for the player, once a visit; the detail goes to the console.
  function tell(line, detail, lasting = false) {
    console.error(`tapyard: ${line} (${(detail && detail.message) || detail})`);
    if (told) return;
    told = true;
    if (tapyard.onNotice) tapyard.onNotice(line, lasting);
  }

  // The connection, opened when first needed and again after it was closed.
  function openDatabase() {
    if (database) return database;
    const opening = new Promise((resolve, reject) => {
      const request = indexedDB.open(dataFolder, 21);
      request.onupgradeneeded = () => {
        const db = request.result;
        const store = db.objectStoreNames.contains(kStore) ? request.transaction.objectStore(kStore) : db.createObjectStore(kStore);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      // Storage cleared under the page closes the connection, perhaps just after a save: all is saved again.
      request.onsuccess = () => {
        const db = request.result;
        const lost = () => {
          forget(opening);
          save(true);
        };
        db.onclose = lost;
        db.onversionchange = () => {
          db.close();
          lost();
        };
        resolve(db);
      };
      request.onerror = (event) => {
        event.preventDefault();
        reject(request.error);
      };
    });
    opening.catch(() => forget(opening));
    return (database = opening);
  }

  function forget(connection) {
    if (!connection || database !== connection) return;
    database = null;
    connection.then((db) => db.close(), () => {});
  }

  // Runs `work` on the store in one transaction: resolves to what it gives once that is committed, rejects however
  // else the transaction ends.
  function transact(mode, work) {
    return openDatabase().then((db) => new Promise((resolve, reject) => {
      const transaction = db.transaction(kStore, mode);
      let result;
      transaction.oncomplete = () => resolve(result);
      transaction.onabort = () => reject(transaction.error || new Error('the transaction was aborted'));
      result = work(transaction.objectStore(kStore));
    }));
  }

  // What a cursor walks over, filled in by the time its transaction completes.
  function collect(cursorRequest, take) {
    const found = [];
    cursorRequest.onsuccess = () => {
      const cursor = cursorRequest.result;
      if (!cursor) return;
      found.push(take(cursor));
      cursor.continue();
    };
    return found;
  }

  function restore([path, entry]) {
    if (!path.startsWith(dataFolder + '/')) return;
    if (FS.isDir(entry.mode)) FS.mkdirTree(path, entry.mode);
    else FS.writeFile(path, entry.contents, {canOwn: true});
    FS.chmod(path, entry.mode);
    FS.utime(path, +entry.timestamp, +entry.timestamp);
  }

  function loadDataFolder() {
    FS.mkdir(dataFolder);
    if (isTouchScreen) FS.writeFile('/tmp/touch-screen.json', '{"device": "phone"}');
    if (typeof indexedDB == 'undefined' || !indexedDB) return tell(kLines.notKept, 'this browser has no IndexedDB', true);
    addRunDependency('tapyard-data');
    transact('readonly', (store) => collect(store.openCursor(), (cursor) => [cursor.key, cursor.value]))
        .then((entries) => {
          entries.sort(([one], [other]) => (one < other ? -1 : 1)).forEach(restore);
          keeping = true;
        })
        .catch((error) => tell(error && error.name == 'SecurityError' ? kLines.notKept : kLines.unread, error, true))
        .finally(() => removeRunDependency('tapyard-data'));
  }

  // The files and folders under the data folder, by path, with their times.
  function localEntries(folder = dataFolder, entries = new Map()) {
    for (const name of FS.readdir(folder)) {
      if (name == '.' || name == '..') continue;
      const path = `${folder}/${name}`, stat = FS.stat(path);
      entries.set(path, stat);
      if (FS.isDir(stat.mode)) localEntries(path, entries);
    }
    return entries;
  }

  async function storeEntry(path) {
    const stat = FS.stat(path);
    const entry = {timestamp: stat.mtime, mode: stat.mode};
    if (!FS.isDir(stat.mode)) entry.contents = FS.readFile(path);
    return transact('readwrite', (store) => void store.put(entry, path));
  }

  // Writes what differs from what the store holds; rejects with the first failure, once everything was tried.
  async function saveChanges() {
    const kept = new Map(await transact('readonly', (store) =>
      collect(store.index('timestamp').openKeyCursor(), (cursor) => [cursor.primaryKey, +cursor.key])));
    const local = localEntries();
    const changed = [...local].filter(([path, stat]) => kept.get(path) !== +stat.mtime)
        .sort(([, one], [, other]) => one.size - other.size).map(([path]) => path);
    const gone = [...kept.keys()].filter((path) => !local.has(path));
    let failure = null;
    for (const path of changed) await storeEntry(path).catch((error) => (failure = failure || error));
    if (gone.length) await transact('readwrite', (store) => gone.forEach((path) => store.delete(path)))
        .catch((error) => (failure = failure || error));
    if (failure) throw failure;
  }

  // A save under way that lost its connection may never end: it is left behind, and a new one begins.
  function save(afresh = false) {
    if (!keeping) return;
    if (afresh) saving = again = false;
    if (saving) return void (again = true);
    saving = true;
    clearTimeout(retry);
    const mine = ++round;
    saveChanges().then(() => mine == round && saved(), (error) => mine == round && unsaved(error))
        .finally(() => mine == round && ended());
  }

  function ended() {
    saving = false;
    if (again) {
      again = false;
      return save();
    }
    afterSave.splice(0).forEach((then) => then());
  }

  function saved() {
    failures = 0;
  }

  // The connection may have been closed under the page: the next try opens another. Told only when a try again
  // fails too, for storage cleared under the page takes the next one.
  function unsaved(error) {
    forget(database);
    if (++failures == 2) tell(error && error.name == 'QuotaExceededError' ? kLines.full : kLines.unsaved, error);
    else console.error(`tapyard: cannot save progress (${(error && error.message) || error})`);
    retry = setTimeout(save, Math.min(kLastRetry, kFirstRetry * 2 ** (failures - 1)));
  }

  document.addEventListener('visibilitychange', () => document.hidden && failures && save());

  function whenSaved(then) {
    saving ? afterSave.push(then) : then();
  }

  // One tab at a time, as one program at a time on a data folder: a second one starts nothing and changes nothing.
  function claimData() {
    if (!navigator.locks) return loadDataFolder();
    addRunDependency('tapyard-lock');
    navigator.locks.request('tapyard-data', {ifAvailable: true}, (lock) => {
      if (!lock) return fail('The games are open in another tab: play them there, or close it and reload this one');
      loadDataFolder();
      removeRunDependency('tapyard-lock');
      return new Promise(() => {});
    });
  }

  Module.preRun = (Module.preRun || []).concat(claimData);

  document.addEventListener('visibilitychange', () => call('hidden', document.hidden));
  addEventListener('pagehide', () => call('hidden', 1));
  addEventListener('pageshow', () => call('hidden', document.hidden));

  // --- The share picture: the browser encodes it, off the frame, and it is written as the program writes a file,
  // beside the old one and then renamed over it. Pictures are written in the order they were taken.

  let pictures = Promise.resolve();
  function writePng(path, pixels, width, height) {
    const image = new ImageData(new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + width * height * 4).buffer), width, height);
    pictures = pictures.then(() => encodePng(image)).then((bytes) => {
      FS.writeFile(path + '.new', bytes);
      FS.rename(path + '.new', path);
      save();
    }).catch((error) => console.error(`tapyard: cannot write ${path} (${(error && error.message) || error})`));
  }

  // A worker of the page's own encodes where it can: the browser encodes a picture on the page's own thread in one
  // go when the page leaves it no idle time, as a game's frames do. Either way the canvas is kept in memory, as one
  // that is read back: one kept by the graphics process would take its work there from the game's frames, for tens
  // of milliseconds when the browser draws without a graphics card.
  const kEncoder = `onmessage = async ({data: {id, image}}) => {
    try {
      const drawing = new OffscreenCanvas(image.width, image.height);
      drawing.getContext('2d', {willReadFrequently: true}).putImageData(image, 0, 0);
      const bytes = await (await drawing.convertToBlob({type: 'image/png'})).arrayBuffer();
      postMessage({id, bytes}, [bytes]);
    } catch (error) {
      postMessage({id, error: String(error)});
    }
  };`;
  let encoder = null, encodings = new Map(), lastEncoding = 0;

  function encodePng(image) {
    if (typeof Worker == 'undefined' || typeof OffscreenCanvas == 'undefined') return encodePngHere(image);
    if (!encoder) {
      encoder = new Worker(URL.createObjectURL(new Blob([kEncoder], {type: 'text/javascript'})));
      encoder.onmessage = ({data: {id, bytes, error}}) => {
        const {resolve, reject} = encodings.get(id);
        encodings.delete(id);
        bytes ? resolve(new Uint8Array(bytes)) : reject(new Error(error));
      };
    }
    const id = ++lastEncoding;
    return new Promise((resolve, reject) => {
      encodings.set(id, {resolve, reject});
      encoder.postMessage({id, image}, [image.data.buffer]);
    });
  }

  function encodePngHere(image) {
    const drawing = document.createElement('canvas');
    Object.assign(drawing, {width: image.width, height: image.height});
    drawing.getContext('2d', {willReadFrequently: true}).putImageData(image, 0, 0);
    return new Promise((resolve, reject) => drawing.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))), 'image/png'))
        .then((blob) => blob.arrayBuffer()).then((bytes) => new Uint8Array(bytes));
  }

  // --- The host's calls into the page.

  let answered = null;
  Module.tapyardHost = {
    started: () => (live = true),
    shown: () => started.resolve(),
    failed: () => fail(lastLine.replace(/^tapyard: /, '') || 'The games cannot start'),
    save,
    writePng,
    answer: (text) => answered && answered(text),
    quit: () => whenSaved(() => (tapyard.onQuit ? tapyard.onQuit() : location.reload())),
    request: fetchPage,
    // Links open in a tab of their own, which cannot reach back to this one.
    open: (address) => window.open(address, '_blank', 'noopener'),
    copy: (text) => navigator.clipboard && navigator.clipboard.writeText(text).catch(() => {}),
    wish: (keyboard, awake) => {
      keyboard ? typing.focus({preventScroll: true}) : typing.blur();
      keepAwake(awake);
    },
  };

  // A phone shows its keyboard for a text field of the page's: this one, out of sight, takes the keys while a
  // field of the game is selected, and hands them on.
  const typing = document.createElement('input');
  Object.assign(typing, {type: 'text', autocomplete: 'off', autocapitalize: 'off', spellcheck: false});
  typing.setAttribute('aria-hidden', 'true');
  typing.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;font-size:16px;border:0;padding:0';
  (document.body || document.documentElement).append(typing);
  typing.addEventListener('input', (event) => {
    if (event.inputType == 'deleteContentBackward') pressKey('Backspace');
    else if (event.data) Module.ccall('tapyard_type', null, ['string'], [event.data]);
    typing.value = '';
  });

  // While a game asks for it, the screen stays on. The browser lets go of that when the page is hidden.
  let wakeLock = null, wantsAwake = false;
  function keepAwake(awake) {
    wantsAwake = awake;
    if (!navigator.wakeLock) return;
    if (!awake && wakeLock) wakeLock.release().catch(() => {});
    if (!awake) return void (wakeLock = null);
    if (!wakeLock && !document.hidden)
      navigator.wakeLock.request('screen').then((lock) => {
        wakeLock = lock;
        lock.addEventListener('release', () => (wakeLock = null));
      }, () => {});
  }
  document.addEventListener('visibilitychange', () => keepAwake(wantsAwake));

  // The page request of the network check, which only a configured address makes: http and https only, for at
  // most a second. Its answer comes back through the program's list of results.
  function fetchPage(id, address, longest) {
    const answer = (status, text) => Module.ccall('tapyard_page', null, ['number', 'number', 'string'], [id, status, text]);
    if (!/^https?:\/\//i.test(address)) return answer(0, '');
    const stop = new AbortController();
    setTimeout(() => stop.abort(), 950);
    fetch(address, {signal: stop.signal, cache: 'no-store'})
      .then((response) => response.text().then((text) => answer(response.status, text.slice(0, longest))))
      .catch(() => answer(0, ''));
  }

  // --- The driver's commands, one at a time.

  let queue = Promise.resolve();
  tapyard.drive = (line) => {
    const answer = queue.then(() => tapyard.ready).then(
      () => new Promise((resolve) => {
        answered = resolve;
        Module.ccall('tapyard_drive', null, ['string'], [String(line)]);
      }));
    queue = answer.catch(() => {});
    return answer;
  };

  // --- The finger: the first touch, or the mouse. A touch also brings the mouse events of old pages: the touch
  // handlers prevent those, and a mouse event soon after a touch is not taken either.

  let finger = null, lastTouch = -Infinity, firstGesture = true;

  function place(point) {
    const box = canvas.getBoundingClientRect();
    return [point.clientX - box.left, point.clientY - box.top];
  }

  function call(name, ...values) {
    if (live) Module['_tapyard_' + name](...values);
  }

  // The browser lets sound start and asks for the tilt only in answer to the player.
  function onGesture() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state != 'running') context.resume().catch(() => {});
    if (!firstGesture) return;
    firstGesture = false;
    keepBackEntry();
    if (typeof DeviceMotionEvent != 'undefined' && typeof DeviceMotionEvent.requestPermission == 'function')
      DeviceMotionEvent.requestPermission().catch(() => {});
  }

  function onTouch(event) {
    event.preventDefault();
    lastTouch = performance.now();
    for (const touch of event.changedTouches) {
      if (event.type == 'touchstart' && finger === null) {
        finger = touch.identifier;
        call('press', ...place(touch));
      } else if (touch.identifier === finger && event.type == 'touchmove') {
        call('move', ...place(touch));
      } else if (touch.identifier === finger) {
        call('move', ...place(touch));
        call('release');
        finger = null;
      }
    }
    call('touches', event.touches.length);
    if (event.type == 'touchend') onGesture();
  }

  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
    canvas.addEventListener(type, onTouch, {passive: false});

  const fromMouse = () => performance.now() - lastTouch > 1000;
  canvas.addEventListener('mousedown', (event) => {
    if (event.button != 0 || !fromMouse()) return;
    onGesture();
    call('press', ...place(event));
  });
  addEventListener('mousemove', (event) => fromMouse() && call('move', ...place(event)));
  addEventListener('mouseup', (event) => event.button == 0 && fromMouse() && call('release'));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // --- Keys, by the names that the games know them by. Escape is the back key.

  const keyNames = {
    Escape: 'Escape', Enter: 'Return', Backspace: 'Backspace', Tab: 'Tab', ' ': 'Space',
    ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down',
  };

  function keyName(event) {
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() == 'c') return 'Copy';
    if (keyNames[event.key]) return keyNames[event.key];
    return event.key.length == 1 ? event.key.toUpperCase() : null;
  }

  function onKey(event, down) {
    const name = keyName(event);
    if (!name || !live || (event.repeat && name != 'Backspace')) return;
    if (down) onGesture();
    event.preventDefault();
    Module.ccall('tapyard_key', null, ['string', 'number'], [name, down ? 1 : 0]);
    if (down && event.key.length == 1 && !event.ctrlKey && !event.metaKey)
      Module.ccall('tapyard_type', null, ['string'], [event.key]);
  }

  addEventListener('keydown', (event) => onKey(event, true));
  addEventListener('keyup', (event) => onKey(event, false));

  // --- The back gesture or button of a phone: a history entry of the page's own takes it, and is put back.
  // The browser skips entries made before the player has touched the page, so it is made again at the first touch.

  function keepBackEntry() {
    history.pushState({tapyard: 'back'}, '');
  }

  keepBackEntry();
  function pressKey(name) {
    Module.ccall('tapyard_key', null, ['string', 'number'], [name, 1]);
    Module.ccall('tapyard_key', null, ['string', 'number'], [name, 0]);
  }

  addEventListener('popstate', () => {
    if (live) pressKey('Escape');
    keepBackEntry();
  });

  // --- The tilt, in units of gravity along the axes that games expect: flat on its back the device reads
  // z = -1. Safari reports the force of gravity, the others the force that holds the device up against it.

  const isApple = /iPhone|iPad|iPod/.test(navigator.userAgent) || (navigator.platform == 'MacIntel' && navigator.maxTouchPoints > 1);
  addEventListener('devicemotion', (event) => {
    const gravity = event.accelerationIncludingGravity;
    if (!gravity || gravity.x === null) return;
    const scale = (isApple ? 1 : -1) / 9.81;
    call('motion', gravity.x * scale, gravity.y * scale, gravity.z * scale);
  });
})();
