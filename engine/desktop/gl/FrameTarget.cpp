/*
 * Owns one off-screen framebuffer with a colour and a depth-stencil renderbuffer, rebuilt by Bind
 * whenever the size changes. A frame goes through Bind, drawing and CopyToWindow, and Read can
 * still fetch the same pixels afterwards because the copy leaves them in place. The GL context
 * must be current throughout, for deletion too.
 */
#include "engine/desktop/gl/FrameTarget.h"

#include "engine/log/Log.h"

namespace brisko {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  if (mFramebuffer != 0) glDeleteFramebuffers(1, &mFramebuffer);
  if (mColor != 0) glDeleteRenderbuffers(1, &mColor);
  if (mDepth != 0) glDeleteRenderbuffers(1, &mDepth);
  // Zeroed names mark the target as empty, so a second Release deletes nothing and the next Bind
  // builds afresh.
  mFramebuffer = mColor = mDepth = 0;
  mWidth = mHeight = 0;
}

void FrameTarget::Bind(int width, int height) {
  // A size of 0 x 600 becomes 1 x 600, since attachments without an area make a framebuffer
  // incomplete.
  width = width > 0 ? width : 1;
  height = height > 0 ? height : 1;
  if (width != mWidth || height != mHeight || mFramebuffer == 0) {
    Release();
    glGenFramebuffers(1, &mFramebuffer);
    glGenRenderbuffers(1, &mColor);
    glGenRenderbuffers(1, &mDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, mColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      LogError("render: the frame buffer is incomplete");
    }
    mWidth = width;
    mHeight = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
}

void FrameTarget::CopyToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, mWidth, mHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Puts both the read and the draw binding back, so later drawing does not land in the window.
  glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
}

void FrameTarget::Read(std::vector<std::uint8_t>& pixels) const {
  // Four bytes a pixel with no row padding: 3 x 2 gives 24 bytes.
  pixels.resize(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace brisko
