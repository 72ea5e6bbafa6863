// Which lights, clip planes and environment act on a scene. Both renderers obey them, from the next
// scene on. An actor counts only while it is under the world that is drawn, and freeing it disables it.
#pragma once

struct kv_actor;

/// Makes a light actor shine. Up to 16 can be enabled at a time; one more is a failure.
void KvLightEnable(kv_actor* light);

/// Does nothing if the light is not enabled.
void KvLightDisable(kv_actor* light);

/// Makes a clip-plane actor cut the scene: what is kept has a x + b y + c z + d >= 0 in the actor's
/// coordinates. Up to 6 can be enabled at a time; one more is a failure.
void KvClipPlaneEnable(kv_actor* plane);

/// Does nothing if the plane is not enabled.
void KvClipPlaneDisable(kv_actor* plane);

/// Names the actor in whose coordinates environment maps are fixed, and returns the previous one. With
/// none (null), a reflection turns with its model.
kv_actor* KvEnvironmentSet(kv_actor* actor);
