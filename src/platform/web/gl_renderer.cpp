/*
 * Draws quads through one shader, gathering neighbours that share a texture and blend into a
 * single call. DrawQuad turns corners into clip coordinates and queues them, and Flush uploads and
 * draws the queue when the state changes, the queue is full or the frame ends. The constructor
 * binds the program, both buffers and the vertex layout once, and Flush relies on them staying
 * bound. A quad belongs between BeginFrame, which empties the queue, and EndFrame, which sends the
 * rest.
 */
#include "platform/web/gl_renderer.h"

#include <string>

#include "platform/engine/design_size.h"
#include "platform/log.h"

namespace dd::web {
namespace {

// Index buffer entries are 16 bits: at most this many quads go out in one draw call.
constexpr int kMostQuads = 16384 / 4;

const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  v_texCoord = a_texCoord;
  v_color = a_color;
  gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Gives 0 after logging when the source does not compile, which the constructor takes as a reason
// to stop.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    LogError(std::string("cannot compile a shader: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint MakeTexture(int width, int height, const std::uint8_t* rgba) {
  const GLuint id = NewBoundTexture();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return id;
}

}  // namespace

GLuint NewBoundTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // The default minifying filter expects mipmaps, and without them the texture would sample as
  // black; clamping is also what WebGL 1 asks of sizes that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

GLenum GlFactor(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::kZero:
      return GL_ZERO;
    case BlendFactor::kOne:
      return GL_ONE;
    case BlendFactor::kSrcColor:
      return GL_SRC_COLOR;
    case BlendFactor::kOneMinusSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::kSrcAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::kOneMinusSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::kDstColor:
      return GL_DST_COLOR;
    case BlendFactor::kOneMinusDstColor:
      return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::kDstAlpha:
      return GL_DST_ALPHA;
    case BlendFactor::kOneMinusDstAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
  }
  return GL_ONE;
}

GlTexture::GlTexture(int width, int height, const std::uint8_t* rgba)
    : width_(width), height_(height), id_(MakeTexture(width, height, rgba)) {}

GlTexture::GlTexture(int width, int height, GLuint id) : width_(width), height_(height), id_(id) {}

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

GlRenderer::GlRenderer() {
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  // program_ stays 0 here, so Ready() is false and Flush throws queued quads away.
  if (!vs || !fs) return;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations take effect at linking, so they are set before it; they match the numbers in the
  // glVertexAttribPointer calls below.
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_texCoord");
  glBindAttribLocation(program, 2, "a_color");
  glLinkProgram(program);
  // Attached shaders are only marked here and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    LogError("cannot link the quad shader");
    glDeleteProgram(program);
    return;
  }
  program_ = program;
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);

  std::vector<GLushort> indices;
  indices.reserve(kMostQuads * 6);
  for (int q = 0; q < kMostQuads; ++q) {
    const auto base = static_cast<GLushort>(q * 4);
    // Two triangles share the edge between corners 1 and 2: q = 1 gives 4, 5, 6, 6, 5, 7. The last
    // quad's highest index is 4095 * 4 + 3 = 16383, within 16 bits.
    for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(base + i));
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
               indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  // Each pointer is tied to the buffer bound at this moment, so vertexBuffer_ has to be bound
  // first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  // Quads without a picture sample this one pixel, so the shader's product is just their colour.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(1, 1, white);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  batch_.reserve(kMostQuads * 4);
}

GlRenderer::~GlRenderer() {
  if (white_) glDeleteTextures(1, &white_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
  if (program_) glDeleteProgram(program_);
}

void GlRenderer::SetOutputSize(int width, int height) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

void GlRenderer::BeginFrame(Color4B clear) {
  drawCalls_ = 0;
  batch_.clear();
  // Set each frame, so a new output size takes hold at the next BeginFrame.
  glViewport(0, 0, width_, height_);
  glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// GL keeps its blend state between draws, so only a change is sent; blendKnown_ makes the first
// call go through. One and zero simply overwrite, so blending is switched off for them.
void GlRenderer::ApplyBlend(BlendFunc blend) {
  if (blendKnown_ && blend == currentBlend_) return;
  blendKnown_ = true;
  currentBlend_ = blend;
  if (blend.src == BlendFactor::kOne && blend.dst == BlendFactor::kZero) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  glBlendFunc(GlFactor(blend.src), GlFactor(blend.dst));
}

void GlRenderer::Flush() {
  if (batch_.empty() || !program_) {
    batch_.clear();
    return;
  }
  ApplyBlend(batchBlend_);
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  // Replaces the buffer's whole contents; the index count follows from it, so 8 vertices are 2
  // quads and 12 indices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
               batch_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                 nullptr);
  ++drawCalls_;
  batch_.clear();
}

void GlRenderer::DrawQuad(const Texture* texture, const Quad& quad, Color4B color,
                          BlendFunc blend) {
  GLuint id = white_;
  if (texture) {
    // Only pictures of our own graphics source can be drawn here.
    const auto* ours = dynamic_cast<const GlTexture*>(texture);
    if (!ours || !ours->Id()) return;
    id = ours->Id();
  }
  // The queued quads go out before the new one changes the state they were queued under; 16384
  // vertices are a full batch.
  if (!batch_.empty() &&
      (id != batchTexture_ || !(blend == batchBlend_) || batch_.size() >= kMostQuads * 4)) {
    Flush();
  }
  batchTexture_ = id;
  batchBlend_ = blend;
  for (const QuadVertex& v : quad.v) {
    // Maps 0 to -1 and the full design size to 1, so the middle lands on 0.
    batch_.push_back({v.position.x / kDesignWidth * 2.0f - 1.0f,
                      v.position.y / kDesignHeight * 2.0f - 1.0f, v.texCoord.x, v.texCoord.y,
                      color.r, color.g, color.b, color.a});
  }
}

void GlRenderer::EndFrame() {
  Flush();
}

}  // namespace dd::web
