-- A database as the first version of the back-end left it, with a player of each kind.
BEGIN;
CREATE TABLE profiles (
  id INTEGER PRIMARY KEY,
  public_id TEXT NOT NULL,
  anonymous_id_hash TEXT NOT NULL UNIQUE);

CREATE TABLE sessions (
  id INTEGER PRIMARY KEY,
  profile INTEGER NOT NULL,
  token_hash TEXT NOT NULL UNIQUE);
CREATE INDEX sessions_by_profile ON sessions (profile);

CREATE TABLE accounts (
  profile INTEGER PRIMARY KEY,
  entity_id TEXT NOT NULL,
  code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  name_is_chosen INTEGER NOT NULL,
  avatar INTEGER NOT NULL,
  level INTEGER NOT NULL,
  experience INTEGER NOT NULL,
  friends TEXT NOT NULL DEFAULT 'null');
CREATE INDEX accounts_by_name ON accounts (name);

-- A better score replaces the player's row, so `id` is the order in which the scores were reached.
CREATE TABLE scores (
  id INTEGER PRIMARY KEY,
  board TEXT NOT NULL,
  day INTEGER NOT NULL,
  profile INTEGER NOT NULL,
  score INTEGER NOT NULL,
  record_id TEXT NOT NULL,
  UNIQUE (day, board, profile));
CREATE INDEX scores_by_rank ON scores (day, board, score DESC);

CREATE TABLE records (
  profile INTEGER NOT NULL,
  record_id TEXT NOT NULL,
  game TEXT NOT NULL,
  day INTEGER NOT NULL,
  date TEXT NOT NULL,
  seed INTEGER NOT NULL,
  data TEXT NOT NULL,
  PRIMARY KEY (profile, record_id));
CREATE INDEX records_by_day ON records (day);

CREATE TABLE seeds (
  day INTEGER PRIMARY KEY,
  seed INTEGER NOT NULL);
INSERT INTO profiles VALUES (1, 'public-of-ann', 'dde90837fd845194108769a82f489cd25c030bed00a67e7f8fc9563adbeb1558');
INSERT INTO profiles VALUES (2, 'public-of-eve', 'c4ddd436902b3e7bf66625b87c42f7b04f9fa9b217ba1d18553c1f6fba7da8df');
INSERT INTO sessions VALUES (1, 1, 'a3656c50c59b9dd17e7b7539929effb20169a63d77b0453e14162984b611c5f8');
INSERT INTO sessions VALUES (2, 2, 'd826c06120cbe0bc3704ae39afb49739b78f5de49bdf0fa4464a78e0e13ecb95');
INSERT INTO accounts VALUES (1, 'entity-of-ann', 'AA11A', 'ALICE', 1, 17, 2, 30, 'null');
INSERT INTO accounts VALUES (2, 'entity-of-eve', 'EE55E', 'ALICE ', 1, 18, 1, 0, 'null');
INSERT INTO scores VALUES (1, 'LB1123', 19999, 1, 500, 'anns');
INSERT INTO scores VALUES (2, 'LB1111', -1, 2, 70, '');
INSERT INTO records VALUES (1, 'anns', '11', 19999, '1234', 4321, '[2,1,0.5]');
INSERT INTO seeds VALUES (19999, 5000);
PRAGMA user_version = 1;
COMMIT;
