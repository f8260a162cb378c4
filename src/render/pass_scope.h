// Lends a walker to one pass: sets its surface, lets the caller set the pass
// fields (grid unit, print mode, colours, hooks) and puts the walker's
// context and hooks back as they were on every way out of the scope, so an
// early return can never leave a walker drawing on a surface that is gone.
#pragma once

#include "render/walker.h"

class ScopedPass {
 public:
  ScopedPass(Walker& walker, Surface& surface) : walker_(walker), savedCtx_(walker.ctx), savedHooks_(walker.hooks) {
    walker.ctx.surface = &surface;
  }
  ~ScopedPass() {
    walker_.ctx = savedCtx_;
    walker_.hooks = savedHooks_;
  }
  ScopedPass(const ScopedPass&) = delete;
  ScopedPass& operator=(const ScopedPass&) = delete;

  DrawingContext& ctx() { return walker_.ctx; }
  PassHooks& hooks() { return walker_.hooks; }
  Walker& walker() { return walker_; }

 private:
  Walker& walker_;
  DrawingContext savedCtx_;
  PassHooks savedHooks_;
};
