// The translation unit that carries the shared precompiled header (cmake/IdleTargets.cmake).
