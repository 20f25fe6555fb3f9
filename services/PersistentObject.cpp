/*
 * Sets the mark in Awake, before a later scene load can remove the object.
 */
#include "services/PersistentObject.h"

#include "engine/GameObject.h"

void PersistentObject::Awake() {
    GetGameObject().MarkSurviveSceneLoads();
}
