/*
 * Turns the JSON of drawings into shapes, layers, poses and text fields, adding mistakes to the
 * context's error list and reading on where it can. A layer reads its shapes one by one; a "use"
 * shape goes through ArtDefs, which reads the named group on its first use and keeps the result
 * for later ones. Groups must therefore be registered before art that uses them is read. Readers
 * that compare the list's size before and after take any growth as their own failure, so nothing
 * else may add to that list meanwhile.
 */
#include "content/art_reader.h"

namespace lk::content::detail {

namespace {

constexpr const char* kGeometryKeys[] = {"rect", "ellipse", "circle", "poly", "polyline", "path", "text", "use"};

// Gradient points scale and then shift, while radii are lengths and only scale: with s = 2 and dx
// = 5, x0 = 10 becomes 25 and r0 = 10 becomes 20. Other kinds of paint are left as they are.
void transformPaint(Paint& p, double dx, double dy, double s) {
  if (p.kind != Paint::Kind::Linear && p.kind != Paint::Kind::Radial) return;
  p.x0 = p.x0 * s + dx;
  p.y0 = p.y0 * s + dy;
  p.x1 = p.x1 * s + dx;
  p.y1 = p.y1 * s + dy;
  p.r0 *= s;
  p.r1 *= s;
}

bool readPose(const Ctx& ctx, const json& j, const std::string& path, LayerPose& out) {
  Obj o(ctx, j, path, {"x", "y", "rotation", "scaleX", "scaleY", "scale", "alpha"});
  if (!o.ok()) return false;
  LayerPose p;
  size_t before = ctx.errors->size();
  o.number("x", p.x, -kMaxCoordinate, kMaxCoordinate);
  o.number("y", p.y, -kMaxCoordinate, kMaxCoordinate);
  o.number("rotation", p.rotation, -1e6, 1e6);
  double s;
  // Read before scaleX and scaleY so that either can override it: scale 2 with scaleX 3 gives 3
  // across and 2 down.
  if (o.number("scale", s, -1000.0, 1000.0)) p.scaleX = p.scaleY = s;
  o.number("scaleX", p.scaleX, -1000.0, 1000.0);
  o.number("scaleY", p.scaleY, -1000.0, 1000.0);
  o.number("alpha", p.alpha, 0.0, 1.0);
  // Written even when a number was bad, so callers must go by the result or the error list.
  out = p;
  return ctx.errors->size() == before;
}

}  // namespace

// Changes the shape in place, so a group's shape must be copied before it is passed here.
void transformShape(Shape& s, double dx, double dy, double scale) {
  s.path.cmds.forEachPoint([&](double& x, double& y) {
    x = x * scale + dx;
    y = y * scale + dy;
  });
  s.lineWidth *= scale;
  transformPaint(s.fill, dx, dy, scale);
  transformPaint(s.stroke, dx, dy, scale);
  if (s.text) {
    // The text may be shared with the shape it was copied from: moved, it is its own.
    ShapeText t = *s.text;
    t.x = t.x * scale + dx;
    t.y = t.y * scale + dy;
    t.style.size *= scale;
    t.style.outlineWidth *= scale;
    transformPaint(t.style.fill, dx, dy, scale);
    transformPaint(t.style.outline, dx, dy, scale);
    s.text = std::make_shared<const ShapeText>(std::move(t));
  }
}

// --------------------------------------------------------------- ArtDefs

void ArtDefs::add(const Ctx& ctx, const json& defs, const std::string& path) {
  if (!defs.is_object()) {
    ctx.error(path, "expected an object of named shape lists, found " + describeType(defs));
    return;
  }
  for (const auto& [name, shapes] : defs.items()) {
    std::string p = joinKey(path, name);
    auto it = defs_.find(name);
    if (it != defs_.end()) {
      // The first definition wins, and the remaining names are still registered.
      ctx.error(p, "art_defs name '" + name + "' is already defined in " + it->second.file + ": " + it->second.path);
      continue;
    }
    Def d;
    d.file = ctx.file;
    d.path = p;
    // Kept unread, so a group may use another that is registered later, even from another file.
    d.shapes = shapes;
    defs_.emplace(name, std::move(d));
  }
}

void ArtDefs::addChecked(const Ctx& ctx, std::string_view name, std::string_view shapes, const std::string& path) {
  auto it = defs_.find(std::string(name));
  if (it != defs_.end()) {
    ctx.error(path, "art_defs name '" + std::string(name) + "' is already defined in " + it->second.file + ": " +
                        it->second.path);
    return;
  }
  Def d;
  d.file = ctx.file;
  d.path = path;
  // A non-empty text is what tells read() to parse this first; groups from add() already have
  // their JSON in shapes.
  d.text = shapes;
  defs_.emplace(std::string(name), std::move(d));
}

void ArtDefs::read(Def& d, std::vector<LoadError>& errors) {
  // Marked before the shapes are read, because a "use" among them can lead back here through
  // resolve(). If A uses B and B uses A, reading B finds A in state 1 and reports it instead of
  // recursing without end.
  d.state = 1;
  Ctx ctx{d.file, &errors};
  size_t before = errors.size();
  if (!d.text.empty()) {
    parseCheckedJson(d.text, ctx, d.path, d.shapes);
    d.text = std::string();
  }
  std::vector<Shape> shapes;
  readShapes(ctx, d.shapes, d.path, *this, shapes);
  d.parsed = std::move(shapes);
  d.shapes = json();  // read once: its JSON is not needed again
  d.good = errors.size() == before;
  d.state = 2;
}

// The returned pointer stays good as long as this object lives: map entries do not move when
// others are added, and a group's shapes are not changed once read.
const std::vector<Shape>* ArtDefs::resolve(const Ctx& useCtx, const std::string& usePath, const std::string& name) {
  auto it = defs_.find(name);
  if (it == defs_.end()) {
    std::vector<std::string> names;
    for (const auto& [n, d] : defs_) names.push_back(n);
    std::string hint = nearest(name, names);
    useCtx.error(usePath, "unknown art_defs name '" + name + "'" +
                              (hint.empty() ? std::string() : " (did you mean '" + hint + "'?)"));
    return nullptr;
  }
  Def& d = it->second;
  if (d.state == 1) {
    useCtx.error(usePath, "art_defs '" + name + "' uses itself");
    return nullptr;
  }
  // The group's errors go to the list of whoever uses it first, but under the group's own file and
  // path. A later use of a broken group gets null with no new message.
  if (d.state == 0) read(d, *useCtx.errors);
  return d.good ? &d.parsed : nullptr;
}

void ArtDefs::checkAll(std::vector<LoadError>& errors) {
  // Reading one group can read others it uses, so the state is tested afresh at each entry.
  for (auto& [name, d] : defs_)
    if (d.state == 0) read(d, errors);
}

// ----------------------------------------------------------------- shapes

bool readShape(const Ctx& ctx, const json& j, const std::string& path, ArtDefs& defs, std::vector<Shape>& out) {
  if (!j.is_object()) {
    ctx.error(path, "expected a shape object, found " + describeType(j));
    return false;
  }
  std::string kind;
  for (const char* k : kGeometryKeys) {
    if (!j.contains(k)) continue;
    if (!kind.empty()) {
      ctx.error(path, "a shape has one geometry, found both '" + kind + "' and '" + k + "'");
      return false;
    }
    kind = k;
  }
  if (kind.empty()) {
    ctx.error(path, "a shape needs one of rect, ellipse, circle, poly, polyline, path, text or use");
    return false;
  }
  // Each key below reports its own errors and reading goes on, so this count decides at the end
  // whether the shape is kept.
  size_t before = ctx.errors->size();

  if (kind == "use") {
    Obj o(ctx, j, path, {"use", "dx", "dy", "scale"});
    std::string name;
    double dx = 0, dy = 0, s = 1;
    o.string("use", name);
    o.number("dx", dx, -kMaxCoordinate, kMaxCoordinate);
    o.number("dy", dy, -kMaxCoordinate, kMaxCoordinate);
    o.number("scale", s, 0.0001, 1000);
    // Stops before the lookup, or a "use" that is not a string would also be reported as an
    // unknown name.
    if (ctx.errors->size() != before) return false;
    const std::vector<Shape>* shapes = defs.resolve(ctx, o.at("use"), name);
    if (!shapes) return false;
    // Copied by value, so the group stays unmoved for its next use. Nested groups arrive already
    // expanded, and the moves add up: x = 10 shifted by 5 inside the group is 15, and an outer
    // scale of 2 with dx = 1 makes it 31.
    for (Shape sh : *shapes) {
      transformShape(sh, dx, dy, s);
      out.push_back(std::move(sh));
    }
    return true;
  }

  Shape s;
  if (kind == "text") {
    Obj o(ctx, j, path, {"text", "at", "size", "bold", "align", "fill", "outline", "outlineWidth", "alpha", "hit"});
    std::string line;
    o.string("text", line);
    TextOverride t;
    readTextOverride(o, t);
    TextField tf;
    tf.style = TextStyle{};
    t.applyTo(tf);
    s = Shape::textLine(std::move(line), tf.x, tf.y, tf.style);
    // The fill is held by the shape as well as by its text style; transformShape moves both.
    s.fill = tf.style.fill;
    o.number("alpha", s.alpha, 0.0, 1.0);
    o.boolean("hit", s.hit);
  } else {
    // Each geometry allows its own key besides the common paint keys.
    auto make = [&](const json& jj) {
      if (kind == "rect") return Obj(ctx, jj, path, {"rect", "r", "fill", "stroke", "lw", "alpha", "hit"});
      if (kind == "ellipse") return Obj(ctx, jj, path, {"ellipse", "fill", "stroke", "lw", "alpha", "hit"});
      if (kind == "circle") return Obj(ctx, jj, path, {"circle", "fill", "stroke", "lw", "alpha", "hit"});
      if (kind == "poly") return Obj(ctx, jj, path, {"poly", "fill", "stroke", "lw", "alpha", "hit"});
      if (kind == "polyline") return Obj(ctx, jj, path, {"polyline", "fill", "stroke", "lw", "alpha", "hit"});
      return Obj(ctx, jj, path, {"path", "fill", "stroke", "lw", "alpha", "hit"});
    };
    Obj o = make(j);
    std::vector<double> g;
    if (kind == "rect") {
      double r = 0;
      // The corner radius is read first because the path is built in one call with it. A width or
      // height of 0 is accepted.
      o.number("r", r, 0.0, 10000);
      if (o.numbers("rect", g, 4, 4)) {
        if (g[2] < 0 || g[3] < 0)
          o.error("rect", "width and height must not be negative");
        else
          s.path = Path::rect(g[0], g[1], g[2], g[3], r);
      }
    } else if (kind == "ellipse") {
      if (o.numbers("ellipse", g, 4, 4)) {
        if (g[2] < 0 || g[3] < 0)
          o.error("ellipse", "radii must not be negative");
        else
          s.path = Path::ellipse(g[0], g[1], g[2], g[3]);
      }
    } else if (kind == "circle") {
      // Three numbers here, the last serving as both radii of an ellipse.
      if (o.numbers("circle", g, 3, 3)) {
        if (g[2] < 0)
          o.error("circle", "radius must not be negative");
        else
          s.path = Path::ellipse(g[0], g[1], g[2], g[2]);
      }
    } else if (kind == "poly") {
      // At least 6 numbers make three points; a polyline needs only 4, for two points.
      if (o.numbers("poly", g, 6, 0, true)) s.path = Path::polygon(g, true);
    } else if (kind == "polyline") {
      if (o.numbers("polyline", g, 4, 0, true)) s.path = Path::polygon(g, false);
    } else {
      std::string d, err;
      // The path is parsed only if the string was read, so a wrong type is reported once.
      if (o.string("path", d) && !Path::parseSvg(d, s.path, err)) o.error("path", "bad SVG path: " + err);
    }
    if (const json* f = o.get("fill")) readPaint(ctx, *f, o.at("fill"), s.fill);
    if (const json* f = o.get("stroke")) readPaint(ctx, *f, o.at("stroke"), s.stroke);
    o.number("lw", s.lineWidth, 0.0, 1000);
    o.number("alpha", s.alpha, 0.0, 1.0);
    o.boolean("hit", s.hit);
    if (o.has("lw") && !o.has("stroke")) o.error("lw", "a line width without a 'stroke' draws nothing");
    s.path.cmds.shrink_to_fit();  // kept for the whole run: no room to grow
  }
  if (ctx.errors->size() != before) return false;
  out.push_back(std::move(s));
  return true;
}

bool readShapes(const Ctx& ctx, const json& j, const std::string& path, ArtDefs& defs, std::vector<Shape>& out) {
  if (!j.is_array()) {
    ctx.error(path, "expected an array of shapes, found " + describeType(j));
    return false;
  }
  bool good = true;
  out.reserve(out.size() + j.size());
  // readShape stands left of && so that it runs even after a failure and every bad shape is
  // reported.
  for (size_t i = 0; i < j.size(); ++i) good = readShape(ctx, j[i], joinIndex(path, i), defs, out) && good;
  return good;
}

bool readLayer(const Ctx& ctx, const json& j, const std::string& path, int frames, ArtDefs& defs, ArtLayer& out) {
  Obj o(ctx, j, path, {"frames", "shapes", "from", "to"});
  if (!o.ok()) return false;
  size_t before = ctx.errors->size();
  ArtLayer l;
  // Without "frames" the layer spans the whole timeline, 1 to frames.
  l.from = 1;
  l.to = frames;
  if (const json* f = o.get("frames")) readSpan(ctx, *f, o.at("frames"), frames, l.from, l.to);
  if (o.require("shapes")) readShapes(ctx, *o.get("shapes"), o.at("shapes"), defs, l.shapes);
  if (const json* p = o.get("from")) readPose(ctx, *p, o.at("from"), l.pose0);
  if (const json* p = o.get("to")) {
    if (!o.has("from"))
      o.error("to", "an animated layer needs both 'from' and 'to' poses");
    else if (readPose(ctx, *p, o.at("to"), l.pose1))
      l.animated = true;
    // A span such as 5 to 5 leaves no second frame to move to.
    if (l.animated && l.from == l.to) o.error("to", "a layer that moves needs a span of more than one frame");
  }
  if (ctx.errors->size() != before) return false;
  // Measured once the shapes and poses are final. On failure above, out is left untouched.
  l.measuredInk = l.measureInk();
  out = std::move(l);
  return true;
}

bool readTextField(const Ctx& ctx, const json& j, const std::string& path, TextField& out) {
  Obj o(ctx, j, path, {"text", "at", "size", "bold", "align", "fill", "outline", "outlineWidth", "lineHeight"});
  if (!o.ok()) return false;
  size_t before = ctx.errors->size();
  // Starts from the defaults, so keys left out keep them, and out changes only when all keys were
  // read without error.
  TextField tf;
  o.string("text", tf.text);
  TextOverride t;
  readTextOverride(o, t);
  t.applyTo(tf);
  if (ctx.errors->size() != before) return false;
  out = std::move(tf);
  return true;
}

}  // namespace lk::content::detail
