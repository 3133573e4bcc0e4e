-- Accounting database of a workplace, at the newest layout: every table and column that
-- the start-up checks look for is already here, so a fresh workplace upgrades nothing.

-- Settings: account levels, fiscal year code, cheque receivable and payable accounts.
create table "controls_velmoran" (
    "levels" smallint not null,
    "cy" varchar(2) collate "Arabic_CS_AI" not null,
    "dar" int null,
    "par" int null
);
insert into "controls_velmoran" ("levels", "cy", "dar", "par") values (2, '05', 1113, 2111);

-- Users and their display names.
create table "microsoft_sql" (
    "logid" varchar(10) collate "Arabic_CS_AI" not null,
    "loginfo" varchar(50) collate "Arabic_CS_AI" null,
    "setting" varchar(10) collate "Arabic_CS_AI" null,
    "doc" varchar(10) collate "Arabic_CS_AI" null,
    "rep" varchar(10) collate "Arabic_CS_AI" null,
    "tools" varchar(10) collate "Arabic_CS_AI" null,
    "pwhash" varchar(255) null
);
-- User 1, moderator, password 1234, stored as its salted hash; "loginfo" keeps only the
-- role (moderator under factor 7), which no typed password encodes to.
insert into "microsoft_sql" ("logid", "loginfo", "setting", "doc", "rep", "tools", "pwhash")
    values ('1', '8', '1111', '1111111111', '1111111111', '1111111111',
            '$argon2id$v=19$m=65536,t=2,p=1$r1ldBfXUBWZCdHBKLDSGYw$QRR7p76TNeYvEaaKaabO3Mz8Iaq+M/xPwir2Xs2MBvo');

create table "sysusr" (
    "sysuser" varchar(10) collate "Arabic_CS_AI" not null,
    "sysname" varchar(150) collate "Arabic_CS_AI" null
);
insert into "sysusr" ("sysuser", "sysname") values ('1', 'مدير سيستم');

-- Chart of accounts.
create table "groups" (
    "g#" tinyint not null,
    "gname" varchar(150) not null,
    "gtype" tinyint not null,
    constraint "PK_groups" primary key ("g#")
);
insert into "groups" ("g#", "gname", "gtype") values (1, 'دارايي ها', 0);
insert into "groups" ("g#", "gname", "gtype") values (2, 'بدهي ها', 0);
insert into "groups" ("g#", "gname", "gtype") values (3, 'حقوق صاحبان سرمايه', 0);
insert into "groups" ("g#", "gname", "gtype") values (4, 'درآمدها', 1);
insert into "groups" ("g#", "gname", "gtype") values (5, 'هزينه ها', 1);

create table "Kol" (
    "K#" int not null,
    "KName" varchar(150) collate "Arabic_CS_AI" null,
    "mah" tinyint null,
    "g#" int null,
    constraint "PK_Kol" primary key ("K#")
);
insert into "Kol" ("K#", "KName", "mah", "g#") values (1111, 'صندوق', 1, 1);
insert into "Kol" ("K#", "KName", "mah", "g#") values (1112, 'بانك ها', 1, 1);
insert into "Kol" ("K#", "KName", "mah", "g#") values (1113, 'اسناد دريافتني', 1, 1);
insert into "Kol" ("K#", "KName", "mah", "g#") values (2111, 'اسناد پرداختني', 2, 2);
insert into "Kol" ("K#", "KName", "mah", "g#") values (3111, 'سرمايه', 2, 3);
insert into "Kol" ("K#", "KName", "mah", "g#") values (4111, 'فروش', 2, 4);
insert into "Kol" ("K#", "KName", "mah", "g#") values (5111, 'هزينه هاي اداري', 1, 5);

create table "Moein" (
    "M#" int not null,
    "MName" varchar(150) collate "Arabic_CS_AI" null,
    "K#" int not null,
    "Have" varchar(10) collate "Arabic_CS_AI" null,
    "scope" tinyint null,
    "active" tinyint null,
    "expire" tinyint null,
    constraint "PK_Moein" primary key ("M#", "K#")
);
insert into "Moein" ("M#", "MName", "K#", "Have", "scope", "active", "expire") values (1, 'صندوق مركزي', 1111, 'ندارد', 0, 1, 0);
insert into "Moein" ("M#", "MName", "K#", "Have", "scope", "active", "expire") values (1, 'بانك ملي', 1112, 'ندارد', 0, 1, 0);
insert into "Moein" ("M#", "MName", "K#", "Have", "scope", "active", "expire") values (1, 'اسناد دريافتني تجاري', 1113, 'ندارد', 0, 1, 1);
insert into "Moein" ("M#", "MName", "K#", "Have", "scope", "active", "expire") values (1, 'اسناد پرداختني تجاري', 2111, 'ندارد', 0, 1, 1);
insert into "Moein" ("M#", "MName", "K#", "Have", "scope", "active", "expire") values (1, 'سرمايه اوليه', 3111, 'ندارد', 0, 1, 0);
insert into "Moein" ("M#", "MName", "K#", "Have", "scope", "active", "expire") values (1, 'فروش كالا', 4111, 'ندارد', 0, 1, 0);
insert into "Moein" ("M#", "MName", "K#", "Have", "scope", "active", "expire") values (1, 'حقوق و دستمزد', 5111, 'ندارد', 0, 1, 0);
insert into "Moein" ("M#", "MName", "K#", "Have", "scope", "active", "expire") values (2, 'اجاره', 5111, 'ندارد', 0, 1, 0);

-- Detail accounts of every level; code 0 of levels 1 and 2 stands for "no detail account"
-- so that reports joining voucher rows to their detail accounts keep such rows.
create table "Tafsil" (
    "T#" int not null,
    "TName" varchar(150) collate "Arabic_CS_AI" null,
    "Have" varchar(10) collate "Arabic_CS_AI" null,
    "tl" int not null,
    "active" tinyint null,
    constraint "PK_Tafsil" primary key ("T#", "tl")
);
insert into "Tafsil" ("T#", "TName", "Have", "tl", "active") values (0, ' ', ' ', 1, 0);
insert into "Tafsil" ("T#", "TName", "Have", "tl", "active") values (0, ' ', ' ', 2, 0);

-- Detail-account groups and their links.
create table "tg" (
    "id" int not null,
    "tgname" varchar(20) collate "Arabic_CS_AI" null,
    constraint "PK_tg" primary key ("id")
);
create table "tgr" (
    "id" int not null,
    "T#" int not null,
    "tl" int not null,
    constraint "PK_tgr" primary key ("id", "T#", "tl")
);
create table "tgr2" (
    "id" int not null,
    "T#" int not null,
    "tl" int not null
);
create table "mgr" (
    "K#" int not null,
    "M#" int not null,
    "id" int not null,
    constraint "PK_mgr" primary key ("K#", "M#", "id")
);

-- Standard row descriptions.
create table "des" (
    "id" int identity not null,
    "k#" int null,
    "m#" int null,
    "des" varchar(500) collate "Arabic_CS_AI" null,
    constraint "PK_des" primary key ("id")
);

-- Vouchers: headers and lines. No keys: renumbering shifts numbers row by row.
create table "hs" (
    "s#" int null,
    "sdate" varchar(8) collate "Arabic_CS_AI" null,
    "skind" int null,
    "sstatus" varchar(50) collate "Arabic_CS_AI" null,
    "satach" int null,
    "sdes" varchar(500) collate "Arabic_CS_AI" null,
    "syear" varchar(2) collate "Arabic_CS_AI" null,
    "ufix" varchar(3) collate "Arabic_CS_AI" null,
    "tem" varchar(3) collate "Arabic_CS_AI" null,
    "fix" varchar(3) collate "Arabic_CS_AI" null,
    "secondary" int null,
    "atf" int null
);
-- A header found by year and number; the reports read each line's header flags and date
-- from the index alone. The year leads, so that one year's headers lie together in a book
-- of many years.
create index "IX_hs_syear_s_ufix" on "hs" ("syear", "s#", "ufix", "tem", "fix", "sdate");
-- The next reference number is drawn as the year's highest plus one.
create index "IX_hs_syear_atf" on "hs" ("syear", "atf");

create table "bs" (
    "s#" int null,
    "k#" int null,
    "m#" int null,
    "t#1" int null,
    "t#2" int null,
    "t#3" int null,
    "t#4" int null,
    "t#5" int null,
    "t#6" int null,
    "t#7" int null,
    "t#8" int null,
    "des" varchar(150) collate "Arabic_CS_AI" null,
    "bed" bigint null,
    "bes" bigint null,
    "syear" varchar(2) collate "Arabic_CS_AI" null,
    "edate" varchar(8) collate "Arabic_CS_AI" null,
    "rno" int null,
    "ch#" varchar(15) collate "Arabic_CS_AI" null,
    "alarmdate" varchar(10) collate "Arabic_CS_AI" null,
    "alarmdes" varchar(150) collate "Arabic_CS_AI" null,
    "bank" varchar(50) collate "Arabic_CS_AI" null,
    "counted" smallint not null default 0
);
-- A line found by year and voucher number; the trial balances read its accounts, amounts
-- and whether it counts from the index alone.
create index "IX_bs_syear_s_k_counted" on "bs" ("syear", "s#", "k#", "m#", "bed", "bes", "counted");
create index "IX_bs_k_m" on "bs" ("k#", "m#");
-- A ledger reads one account's lines of one year: the year before the subsidiary account,
-- so that the other years' lines of the account are never reached.
create index "IX_bs_k_syear_m" on "bs" ("k#", "syear", "m#");
create index "IX_bs_bank" on "bs" ("bank");

-- Returned cheque numbers.
create table "bargashti" (
    "c#" varchar(15) collate "Arabic_CS_AI" not null,
    constraint "PK_c#" primary key ("c#")
);

-- Activity log.
create table "transactions" (
    "id" bigint identity not null,
    "sysid" varchar(3) collate "Arabic_CS_AI" null,
    "userid" varchar(8) collate "Arabic_CS_AI" null,
    "tdate" varchar(8) collate "Arabic_CS_AI" null,
    "ttime" varchar(5) collate "Arabic_CS_AI" null,
    "des" varchar(150) collate "Arabic_CS_AI" null,
    "s#" int null,
    constraint "PK_transactions" primary key ("id")
);

-- Attachment folder moves written down with a change of voucher numbers, still to be
-- carried out.
create table "attachment_moves" (
    "id" bigint identity not null,
    "root" varchar(32) not null,
    "syear" varchar(2) not null,
    "stage" varchar(40) not null,
    "phase" smallint not null,
    "kind" smallint not null,
    "was" bigint not null,
    "becomes" bigint not null,
    constraint "PK_attachment_moves" primary key ("id")
);

-- Bank statement lines.
create table "blist" (
    "r#" bigint null,
    "syear" varchar(2) collate "Arabic_CS_AI" null,
    "k#" int null,
    "m#" int null,
    "t#1" int null,
    "t#2" int null,
    "mdate" varchar(8) collate "Arabic_CS_AI" null,
    "s#" varchar(20) collate "Arabic_CS_AI" null,
    "des" varchar(300) collate "Arabic_CS_AI" null,
    "bed" bigint null,
    "bes" bigint null
);
create unique index "IX_blist_line" on "blist" ("syear", "k#", "m#", "r#");

-- Invoice base data and invoices.
create table "unit" (
    "unit" varchar(150) collate "Arabic_CS_AI" not null,
    constraint "PK_unit" primary key ("unit")
);
create table "kala" (
    "k#" bigint null,
    "kname" varchar(300) collate "Arabic_CS_AI" null,
    "vahed" varchar(50) collate "Arabic_CS_AI" null,
    "des" varchar(500) collate "Arabic_CS_AI" null,
    "t#" int null
);
create table "cust" (
    "kh#" bigint null,
    "khname" varchar(500) collate "Arabic_CS_AI" null,
    "tel" varchar(30) collate "Arabic_CS_AI" null,
    "fax" varchar(20) collate "Arabic_CS_AI" null,
    "addr" varchar(500) collate "Arabic_CS_AI" null,
    "des" varchar(500) collate "Arabic_CS_AI" null,
    "t#" int null,
    "ecode" varchar(25) collate "Arabic_CS_AI" null
);
create table "hf" (
    "f#" int null,
    "s#" int null,
    "syear" int null,
    "fdate" varchar(8) collate "Arabic_CS_AI" null,
    "kh#" int null,
    "total" bigint null,
    "dis" bigint null,
    "pish" bigint null,
    "pay" bigint null,
    "horuf" varchar(500) collate "Arabic_CS_AI" null,
    "ecode" varchar(25) collate "Arabic_CS_AI" null
);
create table "bf" (
    "f#" bigint null,
    "s#" int null,
    "syear" varchar(2) collate "Arabic_CS_AI" null,
    "r#" int null,
    "kala#" bigint null,
    "kname" varchar(300) collate "Arabic_CS_AI" null,
    "kcount" bigint null,
    "vahed" varchar(50) collate "Arabic_CS_AI" null,
    "fi" bigint null,
    "jam" bigint null
);

-- Company directory and phone book.
create table "company" (
    "cdes" varchar(50) collate "Arabic_CS_AI" null,
    "cname" varchar(50) collate "Arabic_CS_AI" not null,
    "ctype" varchar(50) collate "Arabic_CS_AI" null,
    "ecode" varchar(15) collate "Arabic_CS_AI" null,
    "cabb" varchar(30) collate "Arabic_CS_AI" null,
    "cedes" varchar(50) collate "Arabic_CS_AI" null,
    "cename" varchar(50) collate "Arabic_CS_AI" null,
    "c#" varchar(20) collate "Arabic_CS_AI" null,
    "city" varchar(20) collate "Arabic_CS_AI" null,
    "addr" varchar(500) collate "Arabic_CS_AI" null,
    "postal" varchar(15) collate "Arabic_CS_AI" null,
    "pbox" varchar(20) collate "Arabic_CS_AI" null,
    "tel" varchar(50) collate "Arabic_CS_AI" null,
    "mob" varchar(50) collate "Arabic_CS_AI" null,
    "fax" varchar(50) collate "Arabic_CS_AI" null,
    "email" varchar(150) collate "Arabic_CS_AI" null,
    "eaddr" varchar(200) collate "Arabic_CS_AI" null
);
create table "persons" (
    "pname" varchar(150) collate "Arabic_CS_AI" not null,
    "post" varchar(150) collate "Arabic_CS_AI" null,
    "p#" varchar(15) collate "Arabic_CS_AI" null,
    "m#" varchar(12) collate "Arabic_CS_AI" null,
    "cname" varchar(50) collate "Arabic_CS_AI" null
);

-- Report work tables, shared by every workstation; t1 and t2 keep their code-0 rows.
create table "t1" (
    "t#" int null,
    "tname" varchar(150) collate "Arabic_CS_AI" null,
    "have" varchar(10) collate "Arabic_CS_AI" null
);
insert into "t1" ("t#", "tname", "have") values (0, '', '');
create table "t2" (
    "t#" int null,
    "tname" varchar(150) collate "Arabic_CS_AI" null,
    "have" varchar(10) collate "Arabic_CS_AI" null
);
insert into "t2" ("t#", "tname", "have") values (0, '', '');
create table "tempvusk" (
    "priority" int null,
    "K#" int null,
    "M#" int null,
    "J#" int null,
    "T#" int null,
    "BDS" bigint null,
    "BSS" bigint null,
    "Scode" int null,
    "Sdate" varchar(8) collate "Arabic_CS_AI" null,
    "sdesc1" varchar(500) collate "Arabic_CS_AI" null,
    "sdesc2" varchar(150) collate "Arabic_CS_AI" null,
    "cname1" varchar(150) collate "Arabic_CS_AI" null,
    "cname2" varchar(150) collate "Arabic_CS_AI" null,
    "cname3" varchar(150) collate "Arabic_CS_AI" null,
    "cname4" varchar(150) collate "Arabic_CS_AI" null,
    "szam" int null,
    "kname" varchar(3) collate "Arabic_CS_AI" null
);
create table "tempvusk1" (
    "priority" int null,
    "K#" int null,
    "Cname" varchar(150) collate "Arabic_CS_AI" null,
    "BDS" bigint null,
    "BSS" bigint null
);
