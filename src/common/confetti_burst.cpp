#include "common/confetti_burst.h"

namespace cw::content {

namespace {

// One half of the confetti: the colours of a two-colour range blend along a line, so each half
// keeps one channel full and every blend stays bright.
ParticleSystem& AddHalf(GameObject& go, Color from, Color to) {
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.duration = 0.5f;
  ps.main.looping = false;
  ps.main.startLifetime = {2.0f, kConfettiSeconds};
  ps.main.startSpeed = {4.0f, 7.0f};
  ps.main.startSize = {0.08f, 0.16f};
  ps.main.startRotation = {0.0f, 360.0f};
  ps.main.startAngularVelocity = {-540.0f, 540.0f};
  ps.main.startColor = {from, to};
  ps.main.gravityModifier = 0.6f;
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 100;
  ps.emission.rateOverTime = 0.0f;
  ps.emission.bursts = {{0.0f, 40, 1, 0.1f}, {0.15f, 20, 1, 0.1f}};
  ps.shape.shapeType = ParticleShapeType::Cone;
  ps.shape.angle = 35.0f;
  ps.shape.radius = 0.1f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.start = Color::white();
  ps.colorOverLifetime.end = Color(1.0f, 1.0f, 1.0f, 0.0f);

  go.AddComponent<ParticleSystemRenderer>().SetRenderMode(ParticleRenderMode::Alpha);
  return ps;
}

}  // namespace

ParticleSystem& AddConfettiBurst(GameObject& root) {
  // Warm half: magenta through coral to yellow.
  ParticleSystem& warm = AddHalf(root, Color(1.0f, 0.2f, 0.8f), Color(1.0f, 0.95f, 0.2f));
  // Cool half on a child, played with the warm one: sky blue to violet.
  GameObject& cool = GameObject::Create("ConfettiCool", &root.transform());
  AddHalf(cool, Color(0.2f, 0.7f, 1.0f), Color(0.6f, 0.3f, 1.0f)).main.playOnAwake = false;
  return warm;
}

ParticleSystem& AddSquidConfettiBurst(GameObject& root) {
  ParticleSystem& pink = AddHalf(root, Color(1.0f, 0.16f, 0.52f), Color(1.0f, 0.55f, 0.75f));
  GameObject& teal = GameObject::Create("ConfettiCool", &root.transform());
  AddHalf(teal, Color(0.0f, 0.62f, 0.55f), Color(0.92f, 1.0f, 0.97f)).main.playOnAwake = false;
  return pink;
}

const Template& SquidConfettiBurst() {
  static const Template tmpl("ConfettiBlastSquidGame",
                             [](GameObject& root) { AddSquidConfettiBurst(root); });
  return tmpl;
}

const Template& ConfettiBurst() {
  static const Template tmpl("ConfettiBurst", [](GameObject& root) { AddConfettiBurst(root); });
  return tmpl;
}

}  // namespace cw::content
