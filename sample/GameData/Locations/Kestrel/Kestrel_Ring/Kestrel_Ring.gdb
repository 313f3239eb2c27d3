Kestrel_Ring
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Kestrel Ring
  EventName = Kestrel Ring
  VenueName = Kestrel Motorpark
  Location = Hawley
  Length = 3.95 km
  TrackType = Permanent Road Course
  RaceLaps = 20
  GarageDepth = 2.0
}
