#include "common/candle_flame.h"

namespace cw::content {

ParticleSystem& AddCandleFlame(GameObject& root) {
  auto& ps = root.AddComponent<ParticleSystem>();
  ps.main.duration = 1.0f;
  ps.main.looping = true;
  ps.main.startLifetime = {0.35f, 0.6f};
  ps.main.startSpeed = {0.25f, 0.45f};
  ps.main.startSize = {0.03f, 0.06f};
  ps.main.startColor = {Color(1.0f, 0.45f, 0.1f, 0.9f), Color(1.0f, 0.85f, 0.3f, 0.9f)};
  ps.main.gravityModifier = 0.0f;
  // The flame follows a carried candle.
  ps.main.simulationSpace = ParticleSimulationSpace::Local;
  ps.main.maxParticles = 60;
  ps.emission.rateOverTime = 40.0f;
  ps.shape.shapeType = ParticleShapeType::Cone;
  ps.shape.angle = 8.0f;
  ps.shape.radius = 0.01f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.start = Color::white();
  ps.colorOverLifetime.end = Color(1.0f, 0.6f, 0.3f, 0.0f);
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.start = 1.0f;
  ps.sizeOverLifetime.end = 0.3f;

  auto& renderer = root.AddComponent<ParticleSystemRenderer>();
  renderer.SetRenderMode(ParticleRenderMode::Additive);
  // Brighter than white in linear light, so the flame glows.
  renderer.material()->SetFloat("_Glow", 1.5f);
  return ps;
}

}  // namespace cw::content
