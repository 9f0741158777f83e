// The canvas side of the browser painter. C++ hands each drawing call over
// as one block of doubles in the wasm heap (see canvas_painter.cpp for the
// layout); these functions read it and speak Canvas 2D.
//
// Canvases are known by a number: 0 is the page's own canvas (#stage), the
// others are made off screen, for groups (alpha, glow) and pictures.

mergeInto(LibraryManager.library, {
  $LKC: {
    canvases: [],
    contexts: [],
    free: [],
    scratch: null,

    canvas: function(id) {
      if (id === 0 && !LKC.canvases[0]) {
        var c = document.getElementById('stage');
        if (!c) {
          c = document.createElement('canvas');
          c.width = 480;
          c.height = 800;
        }
        LKC.canvases[0] = c;
        LKC.contexts[0] = c.getContext('2d');
      }
      return LKC.canvases[id];
    },
    context: function(id) {
      LKC.canvas(id);
      return LKC.contexts[id];
    },
    clamp01: function(v) {
      return v > 0 ? (v < 1 ? v : 1) : 0;
    },
    colour: function(r, g, b, a) {
      var c = LKC.clamp01;
      return 'rgba(' + Math.round(c(r) * 255) + ',' + Math.round(c(g) * 255) + ',' + Math.round(c(b) * 255) + ',' +
             c(a) + ')';
    },
    // Reads a paint at index i of the heap's doubles; returns [style, next index].
    paint: function(ctx, f, i) {
      var kind = f[i];
      var col = LKC.colour(f[i + 1], f[i + 2], f[i + 3], f[i + 4]);
      var x0 = f[i + 5], y0 = f[i + 6], r0 = f[i + 7], x1 = f[i + 8], y1 = f[i + 9], r1 = f[i + 10];
      var n = f[i + 11];
      var next = i + 12 + n * 5;
      if (kind === 0) return [null, next];
      if (kind === 1 || n === 0) return [col, next];
      var g = kind === 2 ? ctx.createLinearGradient(x0, y0, x1, y1)
                         : ctx.createRadialGradient(x0, y0, Math.abs(r0), x1, y1, Math.abs(r1));
      for (var k = 0; k < n; ++k) {
        var s = i + 12 + k * 5;
        g.addColorStop(LKC.clamp01(f[s]), LKC.colour(f[s + 1], f[s + 2], f[s + 3], f[s + 4]));
      }
      return [g, next];
    },
    path: function(ctx, f, i) {
      var n = f[i];
      ctx.beginPath();
      i += 1;
      for (var k = 0; k < n; ++k, i += 7) {
        switch (f[i]) {
          case 0: ctx.moveTo(f[i + 1], f[i + 2]); break;
          case 1: ctx.lineTo(f[i + 1], f[i + 2]); break;
          case 2: ctx.bezierCurveTo(f[i + 1], f[i + 2], f[i + 3], f[i + 4], f[i + 5], f[i + 6]); break;
          default: ctx.closePath(); break;
        }
      }
      return i;
    },
  },

  lkc_new_canvas__deps: ['$LKC'],
  lkc_new_canvas: function(w, h) {
    var c = document.createElement('canvas');
    c.width = Math.max(1, w);
    c.height = Math.max(1, h);
    var id = LKC.free.length ? LKC.free.pop() : Math.max(1, LKC.canvases.length);
    LKC.canvases[id] = c;
    LKC.contexts[id] = c.getContext('2d');
    return id;
  },

  lkc_free_canvas__deps: ['$LKC'],
  lkc_free_canvas: function(id) {
    if (id <= 0 || !LKC.canvases[id]) return;
    LKC.canvases[id].width = LKC.canvases[id].height = 1;  // lets the browser drop the pixels now
    LKC.canvases[id] = null;
    LKC.contexts[id] = null;
    LKC.free.push(id);
  },

  lkc_size__deps: ['$LKC'],
  lkc_size: function(id, which) {
    var c = LKC.canvas(id);
    return c ? (which ? c.height : c.width) : 0;
  },

  lkc_resize__deps: ['$LKC'],
  lkc_resize: function(id, w, h) {
    var c = LKC.canvas(id);
    if (c && (c.width !== w || c.height !== h)) {
      c.width = Math.max(1, w);
      c.height = Math.max(1, h);
    }
  },

  // Puts a colour down in boxes of whole pixels (n boxes of int32 x0 y0 x1
  // y1 from ptr), replacing what was there.
  lkc_fill_boxes__deps: ['$LKC'],
  lkc_fill_boxes: function(id, ptr, n, r, g, b, a) {
    var ctx = LKC.context(id);
    if (!ctx) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = LKC.colour(r, g, b, a);
    var f = HEAP32, i = ptr >> 2;
    for (var k = 0; k < n; ++k, i += 4) {
      ctx.clearRect(f[i], f[i + 1], f[i + 2] - f[i], f[i + 3] - f[i + 1]);
      ctx.fillRect(f[i], f[i + 1], f[i + 2] - f[i], f[i + 3] - f[i + 1]);
    }
  },

  // Copies boxes of whole pixels (as for lkc_fill_boxes) from one canvas
  // onto the same place of another, replacing what was there.
  lkc_copy_boxes__deps: ['$LKC'],
  lkc_copy_boxes: function(from, to, ptr, n) {
    var src = LKC.canvas(from), ctx = LKC.context(to);
    if (!src || !ctx) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    var f = HEAP32, i = ptr >> 2;
    for (var k = 0; k < n; ++k, i += 4) {
      var w = f[i + 2] - f[i], h = f[i + 3] - f[i + 1];
      if (w <= 0 || h <= 0) continue;
      ctx.clearRect(f[i], f[i + 1], w, h);
      ctx.drawImage(src, f[i], f[i + 1], w, h, f[i], f[i + 1], w, h);
    }
  },

  // Draws a box (sx, sy, w, h) of one canvas onto another at (x, y), at
  // whole device pixels, so the pixels arrive as they are.
  lkc_blit__deps: ['$LKC'],
  lkc_blit: function(from, to, sx, sy, w, h, x, y) {
    var src = LKC.canvas(from), ctx = LKC.context(to);
    if (!src || !ctx || w <= 0 || h <= 0) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.drawImage(src, sx, sy, w, h, x, y, w, h);
  },

  // Clears the whole canvas to a colour (alpha 0: transparent).
  lkc_clear__deps: ['$LKC'],
  lkc_clear: function(id, r, g, b, a) {
    var ctx = LKC.context(id);
    if (!ctx) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'copy';
    ctx.fillStyle = LKC.colour(r, g, b, a);
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    ctx.globalCompositeOperation = 'source-over';
  },

  // Clears a box of pixels to transparent.
  lkc_clear_box__deps: ['$LKC'],
  lkc_clear_box: function(id, x, y, w, h) {
    var ctx = LKC.context(id);
    if (!ctx) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(x, y, w, h);
  },

  // Fill (stroke = 0) or stroke a path. Doubles from ptr: matrix a b c d tx
  // ty, alpha, line width, the paint, then the path.
  lkc_path__deps: ['$LKC'],
  lkc_path: function(id, stroke, ptr) {
    var ctx = LKC.context(id);
    if (!ctx) return;
    var f = HEAPF64, i = ptr >> 3;
    ctx.setTransform(f[i], f[i + 1], f[i + 2], f[i + 3], f[i + 4], f[i + 5]);
    ctx.globalAlpha = LKC.clamp01(f[i + 6]);
    var lw = f[i + 7];
    var p = LKC.paint(ctx, f, i + 8);
    if (!p[0]) return;
    LKC.path(ctx, f, p[1]);
    if (stroke) {
      ctx.lineWidth = lw;
      ctx.lineJoin = 'round';
      ctx.lineCap = 'round';
      ctx.strokeStyle = p[0];
      ctx.stroke();
    } else {
      ctx.fillStyle = p[0];
      ctx.fill('nonzero');
    }
  },

  // One line of text. Doubles from ptr: matrix, alpha, x, y, size, bold,
  // align (0 left, 1 centre, 2 right), outline width, fill paint, outline
  // paint. The outline goes under the fill, so the glyphs keep their weight.
  lkc_text__deps: ['$LKC'],
  lkc_text: function(id, ptr, text) {
    var ctx = LKC.context(id);
    if (!ctx) return;
    var f = HEAPF64, i = ptr >> 3;
    ctx.setTransform(f[i], f[i + 1], f[i + 2], f[i + 3], f[i + 4], f[i + 5]);
    ctx.globalAlpha = LKC.clamp01(f[i + 6]);
    var x = f[i + 7], y = f[i + 8], size = f[i + 9], bold = f[i + 10], align = f[i + 11], ow = f[i + 12];
    var fill = LKC.paint(ctx, f, i + 13);
    var outline = LKC.paint(ctx, f, fill[1]);
    var s = UTF8ToString(text);
    ctx.font = (bold ? 'bold ' : '') + size + 'px "DejaVu Sans", sans-serif';
    ctx.textAlign = align === 1 ? 'center' : align === 2 ? 'right' : 'left';
    ctx.textBaseline = 'alphabetic';
    if (outline[0] && ow > 0) {
      ctx.lineWidth = ow * 2;
      ctx.lineJoin = 'round';
      ctx.strokeStyle = outline[0];
      ctx.strokeText(s, x, y);
    }
    if (fill[0]) {
      ctx.fillStyle = fill[0];
      ctx.fillText(s, x, y);
    }
  },

  // Draws a box of one canvas onto another at the same place, faded.
  lkc_compose__deps: ['$LKC'],
  lkc_compose: function(from, to, x, y, w, h, alpha) {
    var src = LKC.canvas(from), ctx = LKC.context(to);
    if (!src || !ctx || w <= 0 || h <= 0) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = LKC.clamp01(alpha);
    ctx.drawImage(src, x, y, w, h, x, y, w, h);
  },

  // A box of pixels as premultiplied 0xAARRGGBB words at ptr.
  lkc_read_pixels__deps: ['$LKC'],
  lkc_read_pixels: function(id, x, y, w, h, ptr) {
    var ctx = LKC.context(id);
    if (!ctx || w <= 0 || h <= 0) return 0;
    var d = ctx.getImageData(x, y, w, h).data;
    var out = HEAPU32, o = ptr >> 2;
    for (var k = 0, n = w * h; k < n; ++k) {
      var j = k * 4, a = d[j + 3];
      var r = Math.round(d[j] * a / 255), g = Math.round(d[j + 1] * a / 255), b = Math.round(d[j + 2] * a / 255);
      out[o + k] = ((a << 24) | (r << 16) | (g << 8) | b) >>> 0;
    }
    return 1;
  },

  // Paints premultiplied 0xAARRGGBB words (w x h, from ptr) onto a canvas
  // with their top left at (x, y), faded by alpha.
  lkc_paint_pixels__deps: ['$LKC'],
  lkc_paint_pixels: function(id, ptr, x, y, w, h, alpha) {
    var ctx = LKC.context(id);
    if (!ctx || w <= 0 || h <= 0) return;
    if (!LKC.scratch) LKC.scratch = document.createElement('canvas');
    var s = LKC.scratch;
    if (s.width < w) s.width = w;
    if (s.height < h) s.height = h;
    var sctx = s.getContext('2d');
    var img = sctx.createImageData(w, h), d = img.data;
    var src = HEAPU32, o = ptr >> 2;
    for (var k = 0, n = w * h; k < n; ++k) {
      var v = src[o + k], a = v >>> 24, j = k * 4;
      if (a === 0) {
        d[j] = d[j + 1] = d[j + 2] = d[j + 3] = 0;
        continue;
      }
      d[j] = Math.min(255, Math.round(((v >>> 16) & 255) * 255 / a));
      d[j + 1] = Math.min(255, Math.round(((v >>> 8) & 255) * 255 / a));
      d[j + 2] = Math.min(255, Math.round((v & 255) * 255 / a));
      d[j + 3] = a;
    }
    sctx.putImageData(img, 0, 0);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = LKC.clamp01(alpha);
    ctx.drawImage(s, 0, 0, w, h, x, y, w, h);
  },

  // Waits until the canvas has really drawn what it was given (reading a
  // pixel makes it finish), for timing.
  lkc_finish__deps: ['$LKC'],
  lkc_finish: function(id) {
    var ctx = LKC.context(id);
    if (ctx) ctx.getImageData(0, 0, 1, 1);
  },

  // The canvas as PNG bytes: their count, and the bytes copied to ptr when
  // there is room for them (call once with cap 0 to learn the size).
  lkc_png__deps: ['$LKC'],
  lkc_png: function(id, ptr, cap) {
    var c = LKC.canvas(id);
    if (!c) return 0;
    var url = c.toDataURL('image/png');
    var bin = atob(url.substring(url.indexOf(',') + 1));
    if (bin.length <= cap) {
      for (var k = 0; k < bin.length; ++k) HEAPU8[ptr + k] = bin.charCodeAt(k);
    }
    return bin.length;
  },
});
